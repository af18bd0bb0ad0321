/*
 * Names the picture files and measures them; the error code turns a failed size query into 0
 * instead of an exception.
 */
#include "game/level/TerrainPictures.h"

#include "platform/core/Text.h"
#include "platform/services/Files.h"

std::string TerrainPictures::FileName(int level, int terrain) { return Format("Lv{0}-{1}.dat", level, terrain); }

uintmax_t TerrainPictures::SizeOf(const std::string& fileName) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(Files::Path(fileName), error);
    return error ? 0 : size;
}
