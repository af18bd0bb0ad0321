#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

/// Colours from 0 to 1, in rows from the top.
struct Picture {
    int Width, Height;
    std::vector<Vec4> Pixels;

    Picture(int width, int height, Vec4 fill = Vec4(0)) : Width(width), Height(height), Pixels(width * height, fill) {}

    Vec4& At(int x, int y) { return Pixels[y * Width + x]; }
    const Vec4& At(int x, int y) const { return Pixels[y * Width + x]; }
    /// The blend of the four pixels round a point given in pixels.
    Vec4 Sample(Vec2 point) const;
    Picture Shrunk(int factor) const;
    void Save(const std::string& file) const;
};
