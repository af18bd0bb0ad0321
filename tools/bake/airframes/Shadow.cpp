/*
 * Builds depth maps of a model by rasterising it along a direction and keeping the depth nearest
 * the light in each pixel. A single map tells sun from shade; the occlusion sets 64 of them round
 * the model and weighs the directions that get through to a point.
 */
#include "Shadow.h"

glm::mat3 ViewAxes(Vec3 toEye) {
    toEye = glm::normalize(toEye);
    // Straight up or down, the cross product with the world's up would vanish, so another
    // reference takes over.
    const Vec3 right = glm::normalize(Cross(std::abs(toEye.y) > 0.999f ? -WorldRight : WorldUp, toEye));
    return {right, Cross(toEye, right), toEye};
}

// The map spans 1.1 times the diagonal of the model's box, so the box fits from any direction. At
// a size of 384 it takes up at most 349 pixels, which leaves room for the offset that `Reaches`
// adds.
Shadow::Shadow(const Model& model, Vec3 toLight, int size, bool withMovingPieces)
    : size_(size),
      middle_((model.Low + model.High) / 2.0f),
      scale_(size / (1.1f * Distance(model.Low, model.High))),
      axes_(ViewAxes(toLight)),
      nearest_(size * size, -1e9f) {
    for (const Surface& surface : model.Full) {
        const std::string& piece = surface.Source->Piece;
        if (!withMovingPieces && (piece == "gear" || piece == "turret" || piece.starts_with("wing"))) continue;
        for (const Triangle& triangle : surface.Triangles) {
            auto corners = surface.Corners(triangle, &Vertex::Position);
            for (Vec3& corner : corners) corner = Project(corner);
            Rasterise({corners[0], corners[1], corners[2]}, size, size, [&](int x, int y, Vec3 weights) {
                float& nearest = nearest_[y * size + x];
                nearest = std::max(nearest, Blend(corners, weights).z);
            });
        }
    }
}

Occlusion::Occlusion(const Model& model) {
    constexpr int Directions = 64, Size = 384;
    constexpr float GoldenAngle = 2.39996f;
    for (int i = 0; i < Directions; ++i) {
        // Equal steps in height cut a sphere into bands of equal area, and the golden angle turns
        // each direction away from the last, so they spread evenly.
        const float y = 1 - (2 * i + 1.0f) / Directions, ring = std::sqrt(1 - y * y);
        shadows_.emplace_back(model, Vec3(ring * std::cos(i * GoldenAngle), y, ring * std::sin(i * GoldenAngle)), Size,
                              false);
    }
}

float Occlusion::OpenAt(Vec3 point, Vec3 normal) const {
    float open = 0, whole = 0;
    for (const Shadow& shadow : shadows_) {
        const float weight = Dot(normal, shadow.ToLight());
        // Directions behind the surface count neither as open nor as blocked.
        if (weight <= 0) continue;
        whole += weight;
        if (shadow.Reaches(point, normal)) open += weight;
    }
    return open / whole;
}
