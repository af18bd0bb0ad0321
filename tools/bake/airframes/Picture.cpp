/*
 * Reads between, shrinks and writes out the four-channel pictures that the baking code fills in.
 */
#include "Picture.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

Vec4 Picture::Sample(Vec2 point) const {
    // Pixel middles lie at halves, so the shift puts them on whole numbers. The upper bound keeps
    // x + 1 and y + 1 inside the picture: at a width of 100, x stops at 98. The picture must be at
    // least two pixels each way.
    point = glm::clamp(point - 0.5f, Vec2(0), Vec2(Width, Height) - 1.001f);
    const int x = point.x, y = point.y;
    return Lerp(Lerp(At(x, y), At(x + 1, y), point.x - x), Lerp(At(x, y + 1), At(x + 1, y + 1), point.x - x),
                point.y - y);
}

Picture Picture::Shrunk(int factor) const {
    // Columns and rows left over when the size is no multiple of `factor` are dropped.
    Picture small(Width / factor, Height / factor);
    for (int y = 0; y < small.Height * factor; ++y)
        for (int x = 0; x < small.Width * factor; ++x)
            small.At(x / factor, y / factor) += At(x, y) / float(factor * factor);
    return small;
}

void Picture::Save(const std::string& file) const {
    std::vector<uint8_t> bytes;
    bytes.reserve(Pixels.size() * 4);
    for (const Vec4& pixel : Pixels)
        for (int channel = 0; channel < 4; ++channel) bytes.push_back(Clamp01(pixel[channel]) * 255 + 0.5f);
    stbi_write_force_png_filter = 1;  // trying all five on every row takes longer than the painting
    if (!stbi_write_png(file.c_str(), Width, Height, 4, bytes.data(), 0))
        throw std::runtime_error("cannot write " + file);
}
