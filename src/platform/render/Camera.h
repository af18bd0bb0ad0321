#pragma once

#include "platform/core/Roster.h"
#include "platform/render/Material.h"

/// A view of the scene along its object's +z. Every running camera fills the screen, the lowest `Depth` first.
class Camera : public Roster<Camera> {
public:
    enum class ClearMode { Sky, Colour, DepthOnly };

    float Depth = 0;
    uint32_t CullingMask = ~0u;  ///< one bit for each `Object::Layer` that it draws
    float FieldOfView = 60;      ///< vertical
    float Near = 0.3f, Far = 3000;
    /// Moves the picture up by this fraction of the screen's height without turning the view, as a shifted lens does.
    float LensShift = 0;
    ClearMode Clear = ClearMode::Sky;
    Color Background{0, 0, 0, 1};
    /// Layers that are also drawn upside down below the height 0, for a blended floor there to show as its reflection.
    uint32_t MirroredLayers = 0;
    /// Run over the finished picture. A shader that samples "_MainTex" gets the picture there and replaces it; any
    /// other multiplies it, which is much cheaper.
    MaterialPtr PostMaterial;

    /// Where a point appears in the picture as drawn: screen points from the bottom left, and in z the distance
    /// along the view, negative behind the camera. Give it drawn positions.
    Vec3 WorldToScreen(Vec3 point) const;

    /// From the world to the camera's drawn pose.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
};
