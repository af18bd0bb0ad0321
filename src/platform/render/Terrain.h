#pragma once

#include <memory>
#include <vector>

#include "platform/core/Roster.h"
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
};

class TerrainMesh;

/// Land that reaches from its object's position along +x and +z. It is neither turned nor scaled with the object.
class Terrain : public Roster<Terrain> {
public:
    std::shared_ptr<TerrainData> Data = std::make_shared<TerrainData>();
    /// When above 0, copies of the land are drawn this far apart in every direction, as scenery without an edge.
    float RepeatEvery = 0;

    float HeightmapPixelError = 5;  ///< how far, on the screen, coarser land may stray from the true heights
    int HeightmapMaximumLOD = 0;    ///< the finest level of detail drawn; 0 is the full field
    float BasemapDistance = 1000;   ///< the grain ends here, or sooner where it is too small to see
    bool CastShadows = true;
    float TreeDistance = 2000;
    float DetailObjectDistance = 80;
    float DetailObjectDensity = 1;
    float TreeBillboardDistance = 50;
    float TreeCrossFadeLength = 5;
    int TreeMaximumFullLODCount = 50;

    /// The height above the terrain's own position of the surface that is drawn there. A point beyond an edge takes the
    /// edge's.
    float SampleHeight(Vec3 worldPoint) const;

private:
    friend class LandPass;
    std::shared_ptr<TerrainMesh> mesh_;
};
