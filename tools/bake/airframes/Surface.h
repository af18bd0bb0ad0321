#pragma once

#include <array>

#include "Airframe.h"

struct Vertex {
    Vec3 Position, Normal;
    Vec2 Parameters;
    Vec2 Texel;  ///< in the texture, once the patch has its place there
};

struct Triangle {
    int Corners[3];
    int Cut = -1;  ///< the patch's cut that it lies in
};

/// A patch as triangles: a grid of `Columns` vertices to a row.
struct Surface {
    const Patch* Source = nullptr;
    std::vector<Vertex> Vertices;
    std::vector<Triangle> Triangles;
    int Columns = 0;

    template <class T>
    std::array<T, 3> Corners(const Triangle& triangle, T Vertex::*field) const {
        const auto& [a, b, c] = triangle.Corners;
        return {Vertices[a].*field, Vertices[b].*field, Vertices[c].*field};
    }
    const std::string& PieceOf(const Triangle& triangle) const {
        return triangle.Cut < 0 ? Source->Piece : Source->Cuts[triangle.Cut].Piece;
    }
};

/// Uses as few rows and columns as keep the shape of a patch on a model of that length.
Surface Tessellate(const Patch& patch, float modelLength, Detail detail);
/// Gives the patches from `first` on the columns that `guide` would pick, and with `rowsToo` its rows.
void ShareLines(Airframe& airframe, size_t first, const Patch& guide, bool rowsToo = false);

template <class T>
T Blend(const std::array<T, 3>& corners, Vec3 weights) {
    return corners[0] * weights.x + corners[1] * weights.y + corners[2] * weights.z;
}

/// The weights of a triangle's corners at a point; not numbers when the triangle has no area.
inline Vec3 Barycentric(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    const auto area = [](Vec2 p, Vec2 q) { return p.x * q.y - p.y * q.x; };
    const float whole = area(b - a, c - a);
    if (whole == 0) return Vec3(NAN);
    const float second = area(point - a, c - a) / whole, third = area(b - a, point - a) / whole;
    return {1 - second - third, second, third};
}

/// Calls `visit(x, y, weights)` for each pixel of a picture whose middle the triangle covers.
template <class Visit>
void Rasterise(const std::array<Vec2, 3>& corners, int width, int height, Visit visit) {
    constexpr float Overlap = -1e-4f;  // closes the cracks between neighbours
    const auto& [a, b, c] = corners;
    const glm::ivec2 low = glm::max(glm::min(a, glm::min(b, c)), Vec2(0));
    const glm::ivec2 high = glm::min(glm::max(a, glm::max(b, c)), Vec2(width - 1, height - 1));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec3 weights = Barycentric(a, b, c, {x + 0.5f, y + 0.5f});
            if (weights.x >= Overlap && weights.y >= Overlap && weights.z >= Overlap) visit(x, y, weights);
        }
    }
}
