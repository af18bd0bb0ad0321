#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

/// A part of a texture.
struct AtlasRegion {
    TexturePtr Picture;
    Rect Uv;       ///< `Min` belongs to the bottom left corner
    Vec2 Size{0};  ///< of a sprite, in interface units as drawn in its SVG
};

/// Packs sprites and glyphs into shared pages when they are first drawn, so a screen is a few draw calls.
class Atlas {
public:
    /// The built-in sprite of plain white.
    static constexpr const char* Solid = "solid";

    /// The baked sprite or picture of that name, reduced to suit a drawing `pixelWidth` wide (0: full detail).
    /// A missing one is a fault, and draws as plain white.
    static const AtlasRegion& Sprite(const std::string& name, float pixelWidth = 0);
    /// Packs a premultiplied image.
    static AtlasRegion Add(const Image& image);

    /// Lets go of large pictures that are no longer drawn, and starts afresh when the pages have grown too many.
    static void BeginFrame();
    /// Changes whenever the regions handed out by `Add` should be dropped.
    static int Generation();
};
