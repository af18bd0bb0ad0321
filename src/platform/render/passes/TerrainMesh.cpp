#include "platform/render/passes/TerrainMesh.h"

#include <algorithm>
#include <limits>

namespace {

/// All the corners below one lie within this many half-edges of it.
constexpr float Nesting = 2.415f;
/// Even flat land is cut this finely, as an error per unit of edge, because haze is worked out at the corners.
constexpr float FlatError = 0.012f;
/// A shore is cut finer still, because there a small error in height moves the water's edge far.
constexpr float ShoreError = 0.14f;
/// Haze hides errors: at this distance twice as large a one will do.
constexpr float HazyDistance = 1500;
/// A corner has fully risen when its error is this many times the allowed one.
constexpr float FullyRisen = 1.5f;
/// Triangles smaller than this, in cells, are not worth a visibility test.
constexpr float SmallestCulled = 4;
constexpr float SkirtDepth = 0.02f;  ///< per unit of distance
constexpr int RecentBits = 13;
constexpr uint32_t HashFactor = 2654435761u;
constexpr int PlotsPerSide = 32;

}  // namespace

TerrainMesh::TerrainMesh(std::shared_ptr<const TerrainData> data, float seaLevel)
    : data_(std::move(data)),
      side_(data_->Cells + 1),
      cellSize_(data_->Size.x / static_cast<float>(data_->Cells)),
      heightStep_(data_->Size.y / UINT16_MAX),
      seaLevel_(seaLevel),
      highest_(std::ranges::max(data_->Heights) * heightStep_),
      samples_(data_->Heights.size()) {
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i].Height = data_->Heights[i];
    MeasureErrors();
    SortProps();
}

void TerrainMesh::MeasureErrors() {
    const TerrainData& data = *data_;
    // The corner at (x, z) halves the edge that reaches `edge` to either side; `child` and its three turns lead to the
    // corners that depend on it.
    const auto measure = [&](int x, int z, glm::ivec2 edge, glm::ivec2 child) {
        const float from = data.HeightOf(x - edge.x, z - edge.y), to = data.HeightOf(x + edge.x, z + edge.y);
        const float height = data.HeightOf(x, z), length = Length(Vec2(edge)) * cellSize_;
        const bool sunken = std::max({from, to, height}) < seaLevel_,
                   shore = !sunken && std::min({from, to, height}) < seaLevel_;
        const float miss =
            sunken ? 0 : std::max(std::abs(height - (from + to) / 2), length * (shore ? ShoreError : FlatError));
        auto error = static_cast<uint16_t>(std::min<float>(miss / heightStep_, UINT16_MAX));
        for (int turn = 0; turn < 4; ++turn, child = {-child.y, child.x}) {
            const int cx = x + child.x, cz = z + child.y;
            if (cx >= 0 && cz >= 0 && cx < side_ && cz < side_)
                error = std::max(error, samples_[cz * side_ + cx].Error);
        }
        samples_[z * side_ + x].Error = error;
    };
    for (int step = 1; step < data.Cells; step *= 2) {
        for (int z = 0; z < side_; z += step) {
            const bool oddRow = z / step % 2;
            for (int x = oddRow ? 0 : step; x < side_; x += 2 * step)
                measure(x, z, oddRow ? glm::ivec2(0, step) : glm::ivec2(step, 0), glm::ivec2(step / 2));
        }
        for (int z = step; z < side_; z += 2 * step)
            for (int x = step; x < side_; x += 2 * step)
                measure(x, z, {step, (x / (2 * step) + z / (2 * step)) % 2 ? -step : step}, {step, 0});
    }
}

void TerrainMesh::SortProps() {
    plots_.resize(PlotsPerSide * PlotsPerSide);
    for (const TerrainProp& prop : data_->Props) {
        const glm::ivec3 plot =
            glm::clamp(glm::ivec3(prop.Position / data_->Size * float{PlotsPerSide}), 0, PlotsPerSide - 1);
        plots_[plot.z * PlotsPerSide + plot.x].Props.push_back(&prop);
    }
    std::erase_if(plots_, [](const Plot& plot) { return plot.Props.empty(); });
    for (Plot& plot : plots_) {
        Vec3 low = plot.Props[0]->Position, high = low;
        for (const TerrainProp* prop : plot.Props)
            low = glm::min(low, prop->Position - prop->Height), high = glm::max(high, prop->Position + prop->Height);
        plot.Center = (low + high) / 2.0f;
        plot.HalfSize = (high - low) / 2.0f;
    }
}

class TerrainMesh::Cutting {
public:
    Cutting(const TerrainMesh& mesh, const View& view, const Request& request, Result& result)
        : mesh_(mesh),
          view_(view),
          request_(request),
          result_(result),
          eye_(Vec2(view.Eye.x - request.Origin.x, view.Eye.z - request.Origin.z) / mesh.cellSize_),
          firstVertex_(static_cast<uint32_t>(result.Vertices.size())) {
        if (result.Lowest.empty()) result.Lowest.assign(CoverSide * CoverSide, std::numeric_limits<float>::infinity());
    }

    void Cut(Half half) {
        const int last = mesh_.data_->Cells;
        const auto corner = [&](int x, int z) {
            return CornerAt(x, z, request_.Origin.y + mesh_.data_->HeightOf(x, z));
        };
        const Corner near = corner(0, 0), far = corner(last, last);
        if ((half == Half::Nearer) == (eye_.x > eye_.y))
            Refine(corner(last, 0), near, far, true);
        else
            Refine(corner(0, last), far, near, true);
    }

private:
    Corner CornerAt(int x, int z, float height);
    /// The triangle whose right angle is at `apex`, clockwise from above.
    void Refine(Corner apex, Corner left, Corner right, bool mayBeHidden);
    void Emit(Corner apex, Corner left, Corner right, float nearest);
    /// Lowers the squares that the triangle reaches into to `height`.
    void Cover(Corner apex, Corner left, Corner right, float height);
    /// Hangs a wall below an edge on the terrain's rim, to hide the gap to a neighbour that is cut differently.
    void AddSkirt(Corner from, Corner to, std::vector<uint32_t>& triangles);

    /// The vertices made lately, by a hash of their place, one table for each thread. An entry left by another build,
    /// or one that points at a skirt, fails the checks in `CornerAt`; one that has been forgotten is simply made again.
    static thread_local std::vector<uint32_t> recent;

    const TerrainMesh& mesh_;
    const View& view_;
    const Request request_;
    Result& result_;
    const Vec2 eye_;  ///< in cells
    const uint32_t firstVertex_;
};

thread_local std::vector<uint32_t> TerrainMesh::Cutting::recent(1 << RecentBits);

void TerrainMesh::Build(const View& view, const Request& request, Half half, Result& result) const {
    Cutting(*this, view, request, result).Cut(half);
}

TerrainMesh::Corner TerrainMesh::Cutting::CornerAt(int x, int z, float height) {
    auto& vertices = result_.Vertices;
    const Vec2 local(static_cast<float>(x) * mesh_.cellSize_, static_cast<float>(z) * mesh_.cellSize_);
    uint32_t& vertex = recent[static_cast<uint32_t>(z * mesh_.side_ + x) * HashFactor >> (32 - RecentBits)];
    if (vertex < firstVertex_ || vertex >= vertices.size() || vertices[vertex].Uv != local ||
        vertices[vertex].Position.y != height) {
        vertex = static_cast<uint32_t>(vertices.size());
        vertices.push_back({{request_.Origin.x + local.x, height, request_.Origin.z + local.y}, local, {}});
    }
    return {x, z, vertex};
}

void TerrainMesh::Cutting::Refine(Corner apex, Corner left, Corner right, bool mayBeHidden) {
    const int x = (left.X + right.X) / 2, z = (left.Z + right.Z) / 2;
    // The field is far larger than the cache, and the halves of this triangle read it next; asking early hides much
    // of the wait while this one is measured.
    __builtin_prefetch(&mesh_.samples_[(apex.Z + left.Z) / 2 * mesh_.side_ + (apex.X + left.X) / 2]);
    __builtin_prefetch(&mesh_.samples_[(apex.Z + right.Z) / 2 * mesh_.side_ + (apex.X + right.X) / 2]);
    const int spanX = std::abs(left.X - right.X), spanZ = std::abs(left.Z - right.Z);
    const float halfEdge = static_cast<float>(std::max(spanX, spanZ)) * (spanX && spanZ ? 0.7072f : 0.5f);
    const float dx = static_cast<float>(left.X + right.X) / 2 - eye_.x,
                dz = static_cast<float>(left.Z + right.Z) / 2 - eye_.y;
    const float away = std::sqrt(dx * dx + dz * dz), nearest = (away - halfEdge) * mesh_.cellSize_;
    if (nearest > request_.Range) return;

    if (mayBeHidden) {
        const Vec3 low(std::min({apex.X, left.X, right.X}), 0, std::min({apex.Z, left.Z, right.Z}));
        const Vec3 high(std::max({apex.X, left.X, right.X}), mesh_.highest_ / mesh_.cellSize_,
                        std::max({apex.Z, left.Z, right.Z}));
        if (!view_.SeesBox(request_.Origin + (low + high) * (mesh_.cellSize_ / 2),
                           (high - low) * (mesh_.cellSize_ / 2)))
            return;
    }

    if (std::max(spanX, spanZ) <= request_.FinestStep) return Emit(apex, left, right, nearest);
    const Sample sample = mesh_.samples_[z * mesh_.side_ + x];
    const float matters = sample.Error * mesh_.heightStep_ * request_.Sharpness;
    float gap = std::max((away - halfEdge * Nesting) * mesh_.cellSize_, 1e-3f);
    gap *= 1 + gap / HazyDistance;
    if (matters <= gap) return Emit(apex, left, right, nearest);

    const auto& vertices = result_.Vertices;
    const float between = (vertices[left.Vertex].Position.y + vertices[right.Vertex].Position.y) / 2;
    const float risen = (matters / gap - 1) / (FullyRisen - 1);
    const Corner middle = CornerAt(x, z, Lerp(between, request_.Origin.y + sample.Height * mesh_.heightStep_, risen));
    const bool leftFirst = dx * static_cast<float>(right.X - left.X) + dz * static_cast<float>(right.Z - left.Z) > 0;
    mayBeHidden = halfEdge > SmallestCulled;
    if (leftFirst) Refine(middle, apex, left, mayBeHidden);
    Refine(middle, right, apex, mayBeHidden);
    if (!leftFirst) Refine(middle, apex, left, mayBeHidden);
}

void TerrainMesh::Cutting::Emit(Corner apex, Corner left, Corner right, float nearest) {
    const auto& vertices = result_.Vertices;
    const auto sunken = [&](Corner corner) {
        return vertices[corner.Vertex].Position.y < request_.Origin.y + mesh_.seaLevel_;
    };
    if (sunken(apex) && sunken(left) && sunken(right))
        return Cover(apex, left, right, -std::numeric_limits<float>::infinity());
    Cover(apex, left, right,
          std::min(
              {vertices[apex.Vertex].Position.y, vertices[left.Vertex].Position.y, vertices[right.Vertex].Position.y}));

    auto& triangles = nearest < request_.CloseRange ? result_.Close : result_.Distant;
    triangles.push_back(apex.Vertex), triangles.push_back(left.Vertex), triangles.push_back(right.Vertex);
    const int inner = mesh_.side_ - 2;  // the side is a power of two plus one, so this masks out 0 and the last sample
    const auto onRim = [inner](Corner a, Corner b) {
        return (a.X == b.X && !(a.X & inner)) || (a.Z == b.Z && !(a.Z & inner));
    };
    if (onRim(apex, left)) AddSkirt(apex, left, triangles);
    if (onRim(left, right)) AddSkirt(left, right, triangles);
    if (onRim(right, apex)) AddSkirt(right, apex, triangles);
}

void TerrainMesh::Cutting::Cover(Corner apex, Corner left, Corner right, float height) {
    const int cells = mesh_.data_->Cells;
    const auto square = [cells](int cell) { return std::min(cell * CoverSide / cells, CoverSide - 1); };
    // A square holds the cells to its far edges, so a triangle that ends on an edge reaches the squares beyond it.
    const int fromX = square(std::max(std::min({apex.X, left.X, right.X}) - 1, 0)),
              toX = square(std::max({apex.X, left.X, right.X})),
              fromZ = square(std::max(std::min({apex.Z, left.Z, right.Z}) - 1, 0)),
              toZ = square(std::max({apex.Z, left.Z, right.Z}));
    for (int z = fromZ; z <= toZ; ++z)
        for (int x = fromX; x <= toX; ++x) {
            float& lowest = result_.Lowest[z * CoverSide + x];
            lowest = std::min(lowest, height);
        }
}

void TerrainMesh::Cutting::AddSkirt(Corner from, Corner to, std::vector<uint32_t>& triangles) {
    auto& vertices = result_.Vertices;
    const auto below = static_cast<uint32_t>(vertices.size());
    for (const Corner corner : {from, to}) {
        Device::Stream::Vertex vertex = vertices[corner.Vertex];
        vertex.Position.y -= Distance(vertex.Position, view_.Eye) * SkirtDepth;
        vertices.push_back(vertex);
    }
    triangles.insert(triangles.end(), {to.Vertex, from.Vertex, below, to.Vertex, below, below + 1});
}
