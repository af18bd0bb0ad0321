#pragma once

#include <limits>

#include "platform/core/Roster.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

/// Draws a mesh at its object, in one draw call.
class MeshRenderer : public Roster<MeshRenderer> {
public:
    explicit MeshRenderer(MeshPtr shape = nullptr, MaterialPtr surface = nullptr)
        : Shape(std::move(shape)), Surface(std::move(surface)) {}

    MeshPtr Shape;
    MaterialPtr Surface;  ///< may be shared with other renderers
    /// For levels of detail: drawn only while its object is this far from the camera. A view narrower than 60 degrees
    /// counts as nearer.
    float MinDistance = 0, MaxDistance = std::numeric_limits<float>::max();

    /// Swaps a shared material for a copy that can be changed without touching the others.
    const MaterialPtr& OwnMaterial() {
        if (Surface.use_count() > 1 && Surface != own_.lock()) Surface = Surface->Clone();
        own_ = Surface;
        return Surface;
    }

private:
    std::weak_ptr<Material> own_;
};
