#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

/// A part of a texture.
struct AtlasRegion {
    TexturePtr Picture;
    Rect Uv;       ///< `Min` belongs to the bottom left corner
    Vec2 Size{0};  ///< of a sprite, in interface units as drawn in its SVG
    /// The part that is not wholly clear, as fractions of the region from its bottom left corner. Drawing only this
    /// part looks the same, and spares the pixels around it.
    Rect Content{{0, 0}, {1, 1}};
    /// Which cells of an even grid over the region are not wholly clear: bit `row * Grid + column`, rows from the
    /// bottom. A ring or a round button drawn large is drawn cell by cell, without its empty middle and corners.
    uint64_t Cells = ~uint64_t{0};
    static constexpr int Grid = 8;
};

/// Packs sprites and glyphs into shared pages when they are first drawn, so a screen is a few draw calls.
class Atlas {
public:
    /// The built-in sprite of plain white.
    static constexpr const char* Solid = "solid";

    /// The baked sprite or picture of that name, reduced to suit a drawing `pixelWidth` wide (0: full detail).
    /// A missing one is a fault, and draws as plain white.
    static const AtlasRegion& Sprite(const std::string& name, float pixelWidth = 0);
    /// The size of a sprite in interface units, as `Sprite` gives it, without packing anything.
    static Vec2 SizeOf(const std::string& name);
    /// Packs a premultiplied image.
    static AtlasRegion Add(const Image& image);

    /// Lets go of large pictures that are no longer drawn, and starts afresh when the pages have grown too many.
    static void BeginFrame();
    /// Drops every page and what was packed on them.
    static void Clear();
    /// Changes whenever the regions handed out by `Add` should be dropped.
    static int Generation();
    /// How much of the pages the shelves have taken, in texels: the memory that packing has cost so far.
    static int64_t PackedTexels();
};
