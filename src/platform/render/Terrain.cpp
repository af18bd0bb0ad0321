#include "platform/render/Terrain.h"

float Terrain::SampleHeight(Vec3 worldPoint) const {
    const TerrainData& data = *Data;
    if (data.Cells == 0) return 0;
    const auto cells = static_cast<float>(data.Cells);
    const Vec3 local = (worldPoint - GetTransform().Position()) / data.Size;
    const float x = Clamp01(local.x) * cells, z = Clamp01(local.z) * cells;
    const int column = std::min(TruncToInt(x), data.Cells - 1), row = std::min(TruncToInt(z), data.Cells - 1);
    const float u = x - static_cast<float>(column), v = z - static_cast<float>(row);

    // Each cell is two triangles that share the diagonal from its near left to its far right corner.
    const float near = data.HeightOf(column, row), far = data.HeightOf(column + 1, row + 1);
    const float side = u > v ? data.HeightOf(column + 1, row) : data.HeightOf(column, row + 1);
    return near + (side - near) * std::max(u, v) + (far - side) * std::min(u, v);
}
