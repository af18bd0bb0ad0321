#pragma once

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

/// Calls `work(row)` for every row, on all cores.
template <class Work>
void ForEachRow(int rows, Work work) {
    std::atomic<int> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (int row; (row = next++) < rows;) work(row);
        });
    }
}

/// The picture whose colour at each pixel's centre, as fractions of its sides, is `paint(point)`.
template <class Paint>
Image Painted(int width, int height, Paint paint) {
    Image image(width, height);
    ForEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const Color color = paint((Vec2(x, y) + 0.5f) / Vec2(width, height));
            for (int c = 0; c < 4; ++c) image.At(x, y)[c] = static_cast<uint8_t>(Clamp01(color[c]) * 255 + 0.5f);
        }
    });
    return image;
}

/// An atlas of square frames. `paint(frame, point)` gets points from -1 to 1, with y up.
template <class Paint>
Image PaintedAtlas(int columns, int rows, int side, Paint paint) {
    return Painted(columns * side, rows * side, [&](Vec2 point) {
        const Vec2 scaled = point * Vec2(columns, rows), cell = glm::floor(scaled);
        return paint(static_cast<int>(cell.y) * columns + static_cast<int>(cell.x),
                     (scaled - cell - 0.5f) * Vec2(2, -2));
    });
}

inline void Save(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("cannot write " + path);
}
