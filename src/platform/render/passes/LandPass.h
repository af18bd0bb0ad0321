#pragma once

#include <future>

#include "platform/render/Worker.h"
#include "platform/render/passes/TerrainMesh.h"

/// Draws the terrains and the props that stand on them.
class LandPass {
public:
    explicit LandPass(Device& device) : device_(device) {}
    ~LandPass() { Settle(); }
    LandPass(const LandPass&) = delete;
    LandPass& operator=(const LandPass&) = delete;

    /// Starts cutting the view's land and laying out its props on the worker. Both draws below wait for it.
    void Prepare(const View& view, Worker& worker);
    void DrawGround();
    /// They are blended, so they come after the sky.
    void DrawProps();

private:
    /// The triangles of one terrain for this view.
    struct Cut {
        const Terrain* Land = nullptr;
        float GrainRange = 0;
        TerrainMesh::Result Ground;
    };

    /// The terrains that the view draws, nearest first, each with its mesh up to date.
    static std::vector<Terrain*> TerrainsIn(const View& view);
    void CutGround(const View& view, float sharpness);
    void LayOutProps(const View& view);
    void AddProps(const TerrainMesh::Plot& plot, Vec3 origin, float range, const Terrain& terrain, const View& view);
    /// Waits for the worker to finish with this pass's buffers.
    void Settle();

    Device& device_;
    std::vector<Cut> cuts_;
    Device::Stream props_;
    TexturePtr propAtlas_;
    std::future<void> groundCut_, propsLaidOut_;
};
