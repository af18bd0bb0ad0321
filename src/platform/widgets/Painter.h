#pragma once

#include "platform/render/Overlay.h"
#include "platform/widgets/Atlas.h"

/// Turns a widget's shapes, given in its own space, into triangles of the overlay.
struct Painter {
    Overlay* Target = nullptr;  ///< none while only looking for what a finger hits
    Mat4 ToScreen{1};
    Rect Clip;
    Color Inherited = White;  ///< multiplies every colour
    bool Additive = false;

    Vec2 Project(Vec2 point) const { return Vec2(ToScreen * Vec4(point, 0, 1)); }
    float PixelsPerUnit() const { return Length(Vec2(ToScreen[0])); }
    bool IsMirrored() const { return ToScreen[0].x * ToScreen[1].y < ToScreen[0].y * ToScreen[1].x; }
    /// Flips what follows about the vertical line through `x`.
    void Mirror(float x);

    /// Fills `box` with the part of the region that `fraction` selects.
    void Quad(const AtlasRegion& region, const Rect& box, Color color, const Rect& fraction = {{0, 0}, {1, 1}});
    /// A triangle whose corners are fractions of both `box` and the region.
    void Triangle(const AtlasRegion& region, const Rect& box, Color color, Vec2 a, Vec2 b, Vec2 c);

private:
    void QuadPart(const AtlasRegion& region, const Rect& box, Color color, const Rect& fraction);
    void Emit(const AtlasRegion& region, Color color, std::initializer_list<Overlay::Vertex> vertices);
};
