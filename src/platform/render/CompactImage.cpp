#include "platform/render/CompactImage.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include "platform/render/Jpeg.h"

namespace {

constexpr unsigned MaxSide = 4096;
/// A pixel's three channels, pulled apart so that four pixels can be summed in one number.
constexpr uint32_t SpreadChannels = 0x07E0F81F, SpreadOne = 0x00200801;
/// The rounding of each pixel of a 2 by 2 block, in quarter steps. It hides the coarse steps as fine grain.
constexpr int Dither[2][2] = {{0, 2}, {3, 1}};

struct Decoder {
    jpeg_decompress_struct Jpeg{};
    jpeg_error_mgr Errors{};
    std::jmp_buf Failed;
    std::vector<uint8_t> Row;

    ~Decoder() { jpeg_destroy_decompress(&Jpeg); }
};

uint16_t Pack(const uint8_t* rgb, int dither) {
    const auto step = [&](int channel, int steps) { return (rgb[channel] * steps + dither * 64 + 31) / 255; };
    return static_cast<uint16_t>(step(0, 31) << 11 | step(1, 63) << 5 | step(2, 31));
}

/// The library reports an error by jumping back here, so this function owns nothing that needs destroying.
bool Read(Decoder& decoder, std::string_view bytes, CompactImage::Level& level) {
    jpeg_decompress_struct& jpeg = decoder.Jpeg;
    JumpBackOnJpegError(jpeg, decoder.Errors, decoder.Failed);
    if (setjmp(decoder.Failed)) return false;

    if (!StartJpegDecoding(jpeg, bytes, JCS_RGB, MaxSide)) return false;

    level.Width = static_cast<int>(jpeg.output_width), level.Height = static_cast<int>(jpeg.output_height);
    level.Pixels.resize(static_cast<size_t>(level.Width) * level.Height);
    decoder.Row.resize(size_t{3} * level.Width);
    uint16_t* pixel = level.Pixels.data();
    for (int y = 0; y < level.Height; ++y) {
        uint8_t* row = decoder.Row.data();
        jpeg_read_scanlines(&jpeg, &row, 1);
        for (int x = 0; x < level.Width; ++x) *pixel++ = Pack(row + 3 * x, Dither[y % 2][x % 2]);
    }
    // A file that is cut short or garbled only raises warnings.
    return decoder.Errors.num_warnings == 0;
}

CompactImage::Level Halved(const CompactImage::Level& whole) {
    CompactImage::Level half{std::max(1, whole.Width / 2), std::max(1, whole.Height / 2), {}};
    half.Pixels.resize(static_cast<size_t>(half.Width) * half.Height);
    const auto spread = [](uint32_t pixel) { return (pixel | pixel << 16) & SpreadChannels; };
    const int right = whole.Width > 1, down = whole.Height > 1 ? whole.Width : 0;
    uint16_t* pixel = half.Pixels.data();
    for (int y = 0; y < half.Height; ++y) {
        const uint16_t* block = &whole.Pixels[size_t{2} * y * whole.Width];
        for (int x = 0; x < half.Width; ++x, block += 1 + right) {
            const uint32_t sum =
                spread(block[0]) + spread(block[right]) + spread(block[down]) + spread(block[down + right]);
            const uint32_t mean = (sum + SpreadOne * Dither[y % 2][x % 2]) >> 2 & SpreadChannels;
            *pixel++ = static_cast<uint16_t>(mean | mean >> 16);
        }
    }
    return half;
}

}  // namespace

std::optional<CompactImage> CompactImage::DecodeJpeg(std::string_view bytes) {
    CompactImage image;
    Decoder decoder;
    if (!Read(decoder, bytes, image.Levels.emplace_back())) return std::nullopt;
    while (image.Levels.back().Pixels.size() > 1) image.Levels.push_back(Halved(image.Levels.back()));
    return image;
}
