#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A picture in memory: 8-bit RGBA, rows from the top.
struct Image {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Pixels;

    Image() = default;
    Image(int width, int height, uint8_t fill = 0)
        : Width(width), Height(height), Pixels(size_t{4} * width * height, fill) {}

    /// Reads a JPEG or PNG; nothing when the bytes are neither, or the picture is unreasonably large.
    static std::optional<Image> Decode(std::string_view bytes);
    /// Reads a baked asset. Throws when it is missing or damaged.
    static Image Load(std::string_view asset);
    /// The width and height of a baked asset, from its header alone; nothing when it is missing or not a picture.
    static std::optional<std::pair<int, int>> SizeOf(std::string_view asset);
    std::string EncodeJpeg(int quality = 90) const;
    std::string EncodePng() const;

    uint8_t* At(int x, int y) { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }
    void Premultiply();
    Image Halved() const;
};
