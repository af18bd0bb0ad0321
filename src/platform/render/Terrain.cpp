/*
 * Finds the cell under a world point and interpolates across whichever of its two triangles holds
 * the point.
 */
#include "platform/render/Terrain.h"

float Terrain::SampleHeight(Vec3 worldPoint) const {
    const TerrainData& data = *Data;
    if (data.Cells == 0) return 0;
    const auto cells = static_cast<float>(data.Cells);
    const Vec3 local = (worldPoint - GetTransform().Position()) / data.Size;
    const float x = Clamp01(local.x) * cells, z = Clamp01(local.z) * cells;
    // The far edge belongs to the last cell: with 4 cells, z = 4 gives row 3 and v = 1.
    const int column = std::min(TruncToInt(x), data.Cells - 1), row = std::min(TruncToInt(z), data.Cells - 1);
    const float v = z - static_cast<float>(row);

    // Each cell is two triangles, and the diagonals alternate like the squares of a chessboard.
    const int from = column + (column + row) % 2, to = 2 * column + 1 - from;
    const float u = std::abs(x - static_cast<float>(from));
    const float near = data.HeightOf(from, row), far = data.HeightOf(to, row + 1);
    const float side = u > v ? data.HeightOf(to, row) : data.HeightOf(from, row + 1);
    // With u = 0.75 and v = 0.25 the weights are near 0.25, side 0.5, far 0.25.
    return near + (side - near) * std::max(u, v) + (far - side) * std::min(u, v);
}
