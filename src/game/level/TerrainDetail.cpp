/*
 * Copies the component's settings to the terrain once, at the start, so a later change of quality
 * or fields does not reach it.
 */
#include "game/level/TerrainDetail.h"

#include "platform/core/Screen.h"
#include "platform/render/Terrain.h"

void TerrainDetail::OnStart() {
    const Handle<Terrain> terrain = GetComponent<Terrain>();
    // Quality 1 leaves the error as set. With an error of 5, quality 0 gives 7.5, cut to 7, and
    // quality 2 gives 2.5, cut to 2.
    const float coarsening = static_cast<float>(1 - Screen::Quality) * 0.5f;
    terrain->HeightmapPixelError =
        static_cast<float>(TruncToInt(heightmapPixelError + heightmapPixelError * coarsening));
    terrain->HeightmapMaximumLOD = heightmapMaximumLOD;
    if (!GetComponent<ReliefTerrain>()) terrain->BasemapDistance = basemapDistance;
    terrain->CastShadows = castShadows;
    // A distance of 0 leaves no trees to draw.
    terrain->TreeDistance = draw ? treeDistance : 0;
    terrain->DetailObjectDistance = draw ? detailObjectDistance : 0;
    terrain->DetailObjectDensity = detailObjectDensity;
    terrain->TreeMaximumFullLODCount = treeMaximumFullLODCount;
    terrain->TreeBillboardDistance = treeBillboardDistance;
    terrain->TreeCrossFadeLength = treeCrossFadeLength;
}
