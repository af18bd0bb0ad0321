#pragma once

#include <array>

#include "platform/core/Math.h"

class Camera;
class Component;

/// What one camera sees in this frame.
struct View {
    /// The mirrored view is that of the camera's image in the floor.
    explicit View(const Camera& camera, bool mirrored = false);

    Mat4 ViewProjection;
    Vec3 Eye, Right, Up, Forward;
    float Near, Far;
    float Zoom;  ///< the screen heights that one unit covers at a distance of one
    uint32_t Layers;
    bool Mirrored;

    bool HasLayerOf(const Component& component) const;
    bool SeesSphere(Vec3 center, float radius) const;
    bool SeesBox(Vec3 center, Vec3 halfSize) const;
    float DepthOf(Vec3 point) const { return Dot(point - Eye, Forward); }

private:
    std::array<Vec4, 6> planes_;  ///< facing inward
};
