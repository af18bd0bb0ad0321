#pragma once

#include "platform/core/Math.h"

/// Seeded noise over the unit square. It wraps at the edges, so every frequency is a whole number of cells across.
class Noise {
public:
    explicit Noise(int seed) : seed_(static_cast<uint32_t>(seed) * 0x9E3779B9u) {}

    /// One layer, about -1 to 1.
    float Smooth(Vec2 point, int cells) const {
        const Vec2 scaled = point * static_cast<float>(cells);
        const int x = Floor(scaled.x), y = Floor(scaled.y);
        const float u = scaled.x - static_cast<float>(x), v = scaled.y - static_cast<float>(y);
        const int x0 = Wrap(x, cells), y0 = Wrap(y, cells), x1 = x0 + 1 == cells ? 0 : x0 + 1,
                  y1 = y0 + 1 == cells ? 0 : y0 + 1;
        const auto slope = [&](int cx, int cy, float du, float dv) {
            const Vec2 direction = Signed(Hash(cx, cy, cells));
            return direction.x * du + direction.y * dv;
        };
        const float a = slope(x0, y0, u, v), b = slope(x1, y0, u - 1, v), c = slope(x0, y1, u, v - 1),
                    d = slope(x1, y1, u - 1, v - 1);
        const float s = Ease(u), low = a + (b - a) * s, high = c + (d - c) * s;
        return (low + (high - low) * Ease(v)) * 1.8f;
    }

    /// Ever finer layers, each `gain` times as strong as the last; about -1 to 1.
    float Layered(Vec2 point, int cells, int layers, float gain = 0.5f) const {
        float sum = 0, weight = 1, total = 0;
        for (; layers > 0; --layers, cells = Finer(cells), weight *= gain, point += LayerShift) {
            sum += Smooth(point, cells) * weight;
            total += weight * weight;
        }
        return sum / std::sqrt(total);
    }

    /// Sharp crests that branch, with smooth hollows between them; 0 to about 1.
    float Ridged(Vec2 point, int cells, int layers, float gain = 0.5f) const {
        float sum = 0, weight = 1, total = 0, crest = 1;
        for (; layers > 0; --layers, cells = Finer(cells), weight *= gain, point += LayerShift) {
            const float ridge = std::max(0.0f, 1 - std::abs(Smooth(point, cells)) * 1.2f);
            crest = ridge * ridge * std::min(1.0f, crest * 1.6f + 0.1f);
            sum += crest * weight;
            total += weight;
        }
        return sum / total;
    }

    struct Cell {
        float Nearest, Second;  ///< distances to the two closest sites, in cells
        float Value;            ///< 0 to 1, the same all over the nearest site's cell
    };

    /// Where a point lies among sites scattered one to a cell.
    Cell Cellular(Vec2 point, int cells) const {
        const Vec2 scaled = point * static_cast<float>(cells);
        const int x = Floor(scaled.x), y = Floor(scaled.y);
        Cell found{9, 9, 0};
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            for (int cx = x - 1; cx <= x + 1; ++cx) {
                const uint32_t hash = Hash(Wrap(cx, cells), Wrap(cy, cells), cells);
                const float away = SqrLength(Vec2(cx, cy) + 0.5f + Signed(hash) * 0.45f - scaled);
                found.Second = std::min(found.Second, std::max(away, found.Nearest));
                if (away < found.Nearest)
                    found.Nearest = away, found.Value = static_cast<float>(hash * 2654435761u >> 16) / 65535;
            }
        }
        return {std::sqrt(found.Nearest), std::sqrt(found.Second), found.Value};
    }

    /// A smooth offset in both directions, for bending other noise.
    Vec2 Warp(Vec2 point, int cells, int layers) const {
        return {Layered(point, cells, layers), Layered(point + Vec2(0.413f, 0.729f), cells, layers)};
    }

private:
    static inline const Vec2 LayerShift{0.1731f, 0.3917f};

    static int Floor(float value) { return static_cast<int>(value) - (value < 0); }
    static int Wrap(int cell, int cells) { return (cell % cells + cells) % cells; }
    static int Finer(int cells) { return cells * 2 + 1; }
    static float Ease(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static Vec2 Signed(uint32_t hash) { return Vec2(hash & 0xFFFF, hash >> 16) / 32767.5f - 1.0f; }

    uint32_t Hash(uint32_t x, uint32_t y, uint32_t cells) const {
        uint32_t hash = seed_ + x * 0x85EBCA6Bu + y * 0xC2B2AE35u + cells * 0x27D4EB2Fu;
        hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
        hash = (hash ^ hash >> 12) * 0x297A2D39u;
        return hash ^ hash >> 15;
    }

    uint32_t seed_;
};

/// 0 at `from`, 1 at `to` and eased between; the two may be in either order.
inline float Step(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}
