#include "platform/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "platform/core/Assets.h"

namespace {

constexpr int MaxSide = 4096;

void Append(void* text, void* bytes, int size) {
    static_cast<std::string*>(text)->append(static_cast<char*>(bytes), size);
}

/// The size that a JPEG or PNG's header gives; nothing when the bytes are neither, or the picture is unreasonably
/// large.
std::optional<std::pair<int, int>> Measure(std::string_view bytes) {
    if (bytes.size() > INT_MAX || !(bytes.starts_with("\xFF\xD8") || bytes.starts_with("\x89PNG"))) return std::nullopt;
    int width = 0, height = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, nullptr) ||
        width > MaxSide || height > MaxSide)
        return std::nullopt;
    return std::pair{width, height};
}

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (!Measure(bytes)) return std::nullopt;
    Image image;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &image.Width, &image.Height, nullptr, 4);
    if (!pixels) return std::nullopt;
    image.Pixels.assign(pixels, pixels + size_t{4} * image.Width * image.Height);
    stbi_image_free(pixels);
    return image;
}

Image Image::Load(std::string_view asset) {
    auto image = Decode(Assets::Read(asset));
    if (!image) throw std::runtime_error("the picture " + std::string(asset) + " is damaged");
    return std::move(*image);
}

std::optional<std::pair<int, int>> Image::SizeOf(std::string_view asset) {
    return Assets::Exists(asset) ? Measure(Assets::Read(asset)) : std::nullopt;
}

std::string Image::EncodeJpeg(int quality) const {
    std::string bytes;
    stbi_write_jpg_to_func(Append, &bytes, Width, Height, 4, Pixels.data(), quality);
    return bytes;
}

std::string Image::EncodePng() const {
    std::string bytes;
    stbi_write_png_to_func(Append, &bytes, Width, Height, 4, Pixels.data(), Width * 4);
    return bytes;
}

void Image::Premultiply() {
    for (uint8_t *pixel = Pixels.data(), *end = pixel + Pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
}

Image Image::Halved() const {
    Image half(std::max(1, Width / 2), std::max(1, Height / 2));
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            const int x1 = std::min(2 * x + 1, Width - 1), y1 = std::min(2 * y + 1, Height - 1);
            const uint8_t *a = At(2 * x, 2 * y), *b = At(x1, 2 * y), *c = At(2 * x, y1), *d = At(x1, y1);
            uint8_t* out = half.At(x, y);
            for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4);
        }
    }
    return half;
}
