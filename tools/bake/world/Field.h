#pragma once

#include <vector>

#include "bake/world/Painting.h"

/// A square grid of numbers over the unit square, wrapping at its edges. Its side is a power of two, and sample
/// (x, y) lies at (x, y) / side.
class Field {
public:
    Field() = default;
    explicit Field(int side, float value = 0) : Values(static_cast<size_t>(side) * side, value), side_(side) {}

    template <class Function>
    static Field Of(int side, Function function) {
        Field field(side);
        field.Change([&](float, Vec2 point) { return function(point); });
        return field;
    }

    std::vector<float> Values;

    int Side() const { return side_; }
    int IndexOf(int x, int y) const { return (y & (side_ - 1)) * side_ + (x & (side_ - 1)); }
    float& At(int x, int y) { return Values[IndexOf(x, y)]; }
    float At(int x, int y) const { return Values[IndexOf(x, y)]; }

    /// Replaces each value by `function(value, point)`.
    template <class Function>
    void Change(Function function) {
        ForEachRow(side_, [&](int y) {
            for (int x = 0; x < side_; ++x) At(x, y) = function(At(x, y), Vec2(x, y) / static_cast<float>(side_));
        });
    }

    /// The value between the samples. The point may lie up to one square outside.
    float operator()(Vec2 point) const {
        const Vec2 scaled = (point + 1.0f) * static_cast<float>(side_);
        const int x = static_cast<int>(scaled.x), y = static_cast<int>(scaled.y);
        const float u = scaled.x - static_cast<float>(x), v = scaled.y - static_cast<float>(y);
        return glm::mix(glm::mix(At(x, y), At(x + 1, y), u), glm::mix(At(x, y + 1), At(x + 1, y + 1), u), v);
    }

    /// The rise per width of the whole square.
    Vec2 Slope(Vec2 point) const {
        const float half = 0.5f / static_cast<float>(side_);
        const Field& self = *this;
        return Vec2(self(point + Vec2(half, 0)) - self(point - Vec2(half, 0)),
                    self(point + Vec2(0, half)) - self(point - Vec2(0, half))) /
               (2 * half);
    }

    /// Twice as many samples along each side, on a smooth curve through the old ones.
    Field Doubled() const {
        static constexpr float Weights[2][4] = {{0, 1, 0, 0}, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}};
        Field doubled(2 * side_);
        ForEachRow(2 * side_, [&](int y) {
            for (int x = 0; x < 2 * side_; ++x)
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 4; ++i)
                        doubled.At(x, y) += Weights[x % 2][i] * Weights[y % 2][j] * At(x / 2 + i - 1, y / 2 + j - 1);
        });
        return doubled;
    }

    /// Averaged twice over `radius` samples to each side.
    Field Blurred(int radius) const {
        Field from = *this, to(side_);
        for (int pass = 0; pass < 4; ++pass, std::swap(from, to)) {
            ForEachRow(side_, [&](int y) {
                double sum = 0;
                for (int x = -radius; x <= radius; ++x) sum += from.At(x, y);
                for (int x = 0; x < side_; ++x) {
                    to.At(y, x) = static_cast<float>(sum / (2 * radius + 1));
                    sum += from.At(x + radius + 1, y) - from.At(x - radius, y);
                }
            });
        }
        return from;
    }

private:
    int side_ = 0;
};
