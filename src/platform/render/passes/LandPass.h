#pragma once

#include <atomic>
#include <future>
#include <optional>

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
    /// Cuts what of the land the worker has not begun, rather than wait for it.
    void DrawGround();
    /// They are blended, so they come after the sky.
    void DrawProps();
    /// Whether the land that is drawn stands above `height` all over `area`, a rectangle of the world's x and z that
    /// lies within `reach` of the eye. Only once the ground is drawn.
    bool Hides(const Rect& area, float height, float reach) const;

private:
    /// The triangles of one terrain for this view.
    struct Cut {
        const Terrain* Land = nullptr;
        float GrainRange = 0;
        TerrainMesh::Result Ground;
    };

    /// One half of one copy of a terrain, cut on its own, so that the worker and this thread can share the work.
    struct Piece {
        size_t Cut = 0;
        TerrainMesh::Request Request{};
        TerrainMesh::Half Half = TerrainMesh::Half::Nearer;
        TerrainMesh::Result Ground;
    };

    /// The terrains that the view draws, nearest first, each with its mesh up to date.
    static std::vector<Terrain*> TerrainsIn(const View& view);
    void PlanPieces(const View& view);
    /// Cuts pieces until none is left that another thread has not taken.
    void CutPieces();
    void LayOutProps(const View& view);
    void AddProps(const TerrainMesh::Plot& plot, Vec3 origin, float range, const Terrain& terrain, const View& view);
    /// Waits for the worker to finish with this pass's buffers.
    void Settle();
    /// The world's x and z that a piece's copy of its terrain covers.
    Rect FieldOf(const Piece& piece) const;
    bool EyeIsAboveLand() const;

    Device& device_;
    std::vector<Cut> cuts_;
    std::optional<View> cutView_;
    /// Only the first `piecesUsed_` are this frame's; the others keep their memory for later.
    std::vector<Piece> pieces_;
    size_t piecesUsed_ = 0;
    std::atomic<size_t> nextPiece_ = 0;
    Device::Stream props_;
    TexturePtr propAtlas_;
    std::future<void> groundCut_, propsLaidOut_;
    bool eyeAboveLand_ = false;
};
