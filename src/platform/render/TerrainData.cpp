/*
 * Writes and reads a signature, the size, the cell count, the heights and the props, in that
 * order; layers, grain and atlas are not stored.
 */
#include "platform/render/TerrainData.h"

#include <bit>

#include "platform/render/Bytes.h"

namespace {

constexpr std::string_view Signature = "LND1";
constexpr unsigned MaxCells = 4096;

}  // namespace

std::string TerrainData::Encode() const {
    std::string bytes(Signature);
    Put(bytes, Size);
    Put(bytes, Cells);
    for (const uint16_t height : Heights) Put(bytes, height);
    // No count is written: Decode() reads props until the bytes run out, so they must stay last.
    for (const TerrainProp& prop : Props) Put(bytes, prop);
    return bytes;
}

TerrainData TerrainData::Decode(std::string_view bytes) {
    if (Take(bytes, Signature.size()) != Signature) throw std::runtime_error("not a terrain file");
    TerrainData data;
    data.Size = Take<Vec3>(bytes);
    const auto cells = Take<unsigned>(bytes);
    // Zero is refused too. The limit comes before the allocation and keeps it to 4097 squared
    // samples.
    if (!std::has_single_bit(cells) || cells > MaxCells) throw std::runtime_error("a terrain file has a wrong size");
    data.Cells = static_cast<int>(cells);
    data.Heights.resize((cells + 1) * (cells + 1));
    const std::string_view heights = Take(bytes, data.Heights.size() * sizeof(uint16_t));
    std::memcpy(data.Heights.data(), heights.data(), heights.size());
    while (!bytes.empty()) data.Props.push_back(Take<TerrainProp>(bytes));
    return data;
}
