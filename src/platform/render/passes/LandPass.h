#pragma once

#include "platform/render/passes/TerrainMesh.h"

/// Draws the terrains and the props that stand on them.
class LandPass {
public:
    explicit LandPass(Device& device) : device_(device) {}

    void DrawGround(const View& view);
    /// They are blended, so they come after the sky.
    void DrawProps(const View& view);

private:
    /// The terrains that the view draws, nearest first, each with its mesh up to date.
    static std::vector<Terrain*> TerrainsIn(const View& view);
    void AddProps(const TerrainMesh::Plot& plot, Vec3 origin, float range, const Terrain& terrain, const View& view);

    Device& device_;
    TerrainMesh::Result ground_;
    Device::Stream props_;
};
