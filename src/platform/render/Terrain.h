#pragma once

#include <memory>

#include "platform/core/Roster.h"
#include "platform/render/TerrainData.h"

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
