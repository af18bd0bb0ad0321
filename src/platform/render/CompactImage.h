#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// A large opaque picture at 16 bits a pixel (5 red, 6 green, 5 blue), with its mipmaps. It takes half the memory of an
/// `Image`, and all the work of making it can be done off the main thread.
struct CompactImage {
    struct Level {
        int Width, Height;
        std::vector<uint16_t> Pixels;
    };

    /// The whole picture first, then each half of the last, down to one pixel.
    std::vector<Level> Levels;

    /// Nothing when the bytes are not a whole JPEG, or the picture is unreasonably large.
    static std::optional<CompactImage> DecodeJpeg(std::string_view bytes);
};
