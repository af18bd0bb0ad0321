#pragma once

#include "platform/render/Device.h"
#include "platform/render/Terrain.h"
#include "platform/render/View.h"

/// Cuts a height field into just the triangles that one view needs.
///
/// Right triangles are halved for as long as the new corner would move by more than the allowed pixels. A corner
/// carries the worst error of all that lie below it, so both triangles on an edge decide alike and no crack opens; and
/// it rises to its place gradually, so nothing pops.
class TerrainMesh {
public:
    struct Request {
        Vec3 Origin;      ///< of the terrain, in the world
        float Sharpness;  ///< the distance out to which an error of one unit matters
        int FinestStep;   ///< in cells
        float Range;      ///< land further away is left out
        float CloseRange;
    };

    /// Texture coordinates are units from the terrain's corner.
    struct Result {
        std::vector<Device::Stream::Vertex> Vertices;
        std::vector<uint32_t> Close, Distant;  ///< the triangles within and beyond the close range, near ones first
        /// For each square of a grid `CoverSide` squares a side over the field, row by row along +z: the lowest corner
        /// of the triangles that reach into it, minus infinity where one that lies under the sea was left out, and
        /// infinity where none was cut. The height is in the world.
        std::vector<float> Lowest;
    };
    static constexpr int CoverSide = 64;

    /// The props of one square of the land.
    struct Plot {
        Vec3 Center{0}, HalfSize{0};
        std::vector<const TerrainProp*> Props;
    };

    /// Land wholly below `seaLevel`, which counts from the terrain's own position, is left out.
    TerrainMesh(std::shared_ptr<const TerrainData> data, float seaLevel);

    /// The field is a square made of two right triangles, which are cut apart; the nearer one's triangles come first.
    enum class Half { Nearer, Farther };

    bool IsOf(const TerrainData& data) const { return data_.get() == &data; }
    /// Adds one half's triangles to the result. Halves may be cut at the same time on different threads, each into a
    /// result of its own.
    void Build(const View& view, const Request& request, Half half, Result& result) const;
    const std::vector<Plot>& Plots() const { return plots_; }

private:
    struct Corner {
        int X, Z;
        uint32_t Vertex;
    };

    /// One point of the field, in the field's own steps. The two lie together for the cache's sake.
    struct Sample {
        uint16_t Height, Error;
    };

    /// One build under way.
    class Cutting;

    void MeasureErrors();
    void SortProps();

    std::shared_ptr<const TerrainData> data_;
    int side_;  ///< samples along each side
    float cellSize_, heightStep_, seaLevel_, highest_;
    std::vector<Sample> samples_;
    std::vector<Plot> plots_;
};
