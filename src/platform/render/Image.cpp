#include "platform/render/Image.h"

#include <png.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/core/Assets.h"
#include "platform/render/Jpeg.h"

// Pictures that come from outside (banners, downloaded terrain) are read with libpng and libjpeg rather than with
// stb. stb trusts the lengths that a PNG declares: it reserves whatever a chunk claims before reading it, and grows
// its inflate buffer without bound, so a file of a few bytes can make it ask for gigabytes; some damaged files also
// lead it into undefined behaviour, and its JPEG writer shifts negative numbers. libpng streams the image data row
// by row into the picture itself and honours limits on the size and on every chunk it keeps, so a picture costs its
// pixels and at most its own size. stb still measures and writes the PNG files that the game bakes for itself.

namespace {

constexpr int MaxSide = 4096;
/// The most that libpng may hold for one ancillary chunk of a small file.
constexpr size_t SmallestChunkAllowance = 64 << 10;

struct PngDecoder {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    std::string_view Bytes;
    size_t Offset = 0;
    std::vector<png_bytep> Rows;

    ~PngDecoder() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

/// libpng reports an error by jumping back here, so this function owns nothing that needs destroying.
bool ReadPng(PngDecoder& decoder, Image& image) {
    png_structp png = decoder.Png;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &decoder, [](png_structp png, png_bytep out, size_t size) {
        auto& source = *static_cast<PngDecoder*>(png_get_io_ptr(png));
        if (size > source.Bytes.size() - source.Offset) png_error(png, "the file is cut short");
        std::memcpy(out, source.Bytes.data() + source.Offset, size);
        source.Offset += size;
    });
    png_set_user_limits(png, MaxSide, MaxSide);
    png_set_chunk_malloc_max(png, std::max(decoder.Bytes.size(), SmallestChunkAllowance));
    png_set_chunk_cache_max(png, 64);
    png_read_info(png, decoder.Info);

    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, decoder.Info);
    const auto width = png_get_image_width(png, decoder.Info), height = png_get_image_height(png, decoder.Info);
    if (png_get_rowbytes(png, decoder.Info) != size_t{4} * width) return false;

    image.Width = static_cast<int>(width), image.Height = static_cast<int>(height);
    image.Pixels.resize(size_t{4} * width * height);
    decoder.Rows.resize(height);
    for (size_t y = 0; y < height; ++y) decoder.Rows[y] = image.At(0, static_cast<int>(y));
    png_read_image(png, decoder.Rows.data());
    return true;
}

std::optional<Image> DecodePng(std::string_view bytes) {
    PngDecoder decoder;
    decoder.Bytes = bytes;
    decoder.Png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
        [](png_structp, png_const_charp) {});
    if (!decoder.Png || !(decoder.Info = png_create_info_struct(decoder.Png))) return std::nullopt;
    Image image;
    if (!ReadPng(decoder, image)) return std::nullopt;
    return image;
}

struct JpegDecoder {
    jpeg_decompress_struct Jpeg{};
    jpeg_error_mgr Errors{};
    std::jmp_buf Failed;

    ~JpegDecoder() { jpeg_destroy_decompress(&Jpeg); }
};

/// libjpeg reports an error by jumping back here, so this function owns nothing that needs destroying.
bool ReadJpeg(JpegDecoder& decoder, std::string_view bytes, Image& image) {
    jpeg_decompress_struct& jpeg = decoder.Jpeg;
    JumpBackOnJpegError(jpeg, decoder.Errors, decoder.Failed);
    if (setjmp(decoder.Failed)) return false;

    if (!StartJpegDecoding(jpeg, bytes, JCS_EXT_RGBA, MaxSide)) return false;
    image.Width = static_cast<int>(jpeg.output_width), image.Height = static_cast<int>(jpeg.output_height);
    image.Pixels.resize(size_t{4} * image.Width * image.Height);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = image.At(0, static_cast<int>(jpeg.output_scanline));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    // A file that is cut short or garbled only raises warnings.
    return decoder.Errors.num_warnings == 0;
}

std::optional<Image> DecodeJpeg(std::string_view bytes) {
    JpegDecoder decoder;
    Image image;
    if (!ReadJpeg(decoder, bytes, image)) return std::nullopt;
    return image;
}

struct JpegEncoder {
    jpeg_compress_struct Jpeg{};
    jpeg_error_mgr Errors{};
    std::jmp_buf Failed;
    unsigned char* Bytes = nullptr;
    unsigned long Size = 0;

    ~JpegEncoder() {
        jpeg_destroy_compress(&Jpeg);
        std::free(Bytes);
    }
};

bool WriteJpeg(JpegEncoder& encoder, const Image& image, int quality) {
    jpeg_compress_struct& jpeg = encoder.Jpeg;
    JumpBackOnJpegError(jpeg, encoder.Errors, encoder.Failed);
    if (setjmp(encoder.Failed)) return false;

    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &encoder.Bytes, &encoder.Size);
    jpeg.image_width = static_cast<JDIMENSION>(image.Width), jpeg.image_height = static_cast<JDIMENSION>(image.Height);
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto row = const_cast<JSAMPROW>(image.At(0, static_cast<int>(jpeg.next_scanline)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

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
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes);
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
    return std::nullopt;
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
    if (Width <= 0 || Height <= 0) return {};
    JpegEncoder encoder;
    if (!WriteJpeg(encoder, *this, quality)) return {};
    return std::string(reinterpret_cast<const char*>(encoder.Bytes), encoder.Size);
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
