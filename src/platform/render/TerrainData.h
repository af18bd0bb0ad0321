#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

/// A picture laid over a terrain, repeating every `TileSize` units. Its rows run along +z.
struct TerrainLayer {
    TexturePtr Picture;
    Vec2 TileSize{1};
    Vec2 TileOffset{0};
};

/// A tree or a rock that stands on a terrain.
struct TerrainProp {
    Vec3 Position;  ///< of its foot, from the terrain's corner
    float Height;
    glm::u8vec4 Tint;  ///< with the light that reaches it; alpha is the frame of the prop atlas
};

/// A square field of heights and what covers it.
struct TerrainData {
    Vec3 Size{1};   ///< y is the height of the largest sample
    int Cells = 0;  ///< along each side; a power of two
    /// (Cells + 1) squared samples, row by row along +z.
    std::vector<uint16_t> Heights;
    /// The first is the land's colour, with its light and shadow.
    std::vector<TerrainLayer> Layers;
    /// Grain that shows close by: grey at rest, for soft ground in red and for rock in green.
    TerrainLayer Grain;
    std::vector<TerrainProp> Props;
    /// Four square frames side by side. Each prop fits the triangle between its frame's top middle and bottom corners.
    TexturePtr PropAtlas;

    float HeightOf(int column, int row) const { return Heights[row * (Cells + 1) + column] * (Size.y / 65535); }

    /// The size, heights and props as a baked file holds them.
    std::string Encode() const;
    /// Throws when the bytes are not a whole terrain file.
    static TerrainData Decode(std::string_view bytes);
};
