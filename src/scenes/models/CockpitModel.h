#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "platform/render/Texture.h"

class Material;

/// The plane that carries the cockpit picture. It belongs 0.76 in front of the camera.
struct CockpitModel {
    /// The largest sway, per unit of stick, at which the plane still covers a 21:9 view.
    static constexpr float Movement = 0.05f;

    Object* Plane = nullptr;
    std::shared_ptr<Material> Picture;  ///< takes a `CockpitTexture` as "_MainTex"
};

/// Builds the plane as a new child of `camera`, on the cockpit layer.
CockpitModel BuildCockpitModel(Object& camera);
/// The view from the seat of a fighter. It is shared, and read when first drawn.
TexturePtr CockpitTexture(int fighter);
