#pragma once

#include "platform/core/Component.h"

/// Sets the level of detail and the draw distances of the terrain on its object, for the current quality level.
class TerrainDetail : public Component {
public:
    float heightmapPixelError = 5;  ///< at medium quality
    int heightmapMaximumLOD = 0;
    float basemapDistance = 5000;
    bool castShadows = false;
    bool draw = true;  ///< trees and detail objects
    float treeDistance = 20000;
    float detailObjectDistance = 250;
    float detailObjectDensity = 1;
    float treeBillboardDistance = 200;
    float treeCrossFadeLength = 50;
    int treeMaximumFullLODCount = 50;

private:
    void OnStart() override;
};

/// Marks a terrain that keeps its own base-map distance.
class ReliefTerrain : public Component {};
