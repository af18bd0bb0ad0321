#pragma once

#include <cstdint>
#include <string>

/// The finer terrain pictures that the server hands out, as they are kept in the data folder.
struct TerrainPictures {
    static constexpr int FirstLevel = 2, LastLevel = 5, PerLevel = 4;
    /// A smaller file is fetched again, and only a larger one is used.
    static constexpr uintmax_t SizeLimit = 512000;

    static std::string FileName(int level, int terrain);
    /// 0 for a file that is missing.
    static uintmax_t SizeOf(const std::string& fileName);
};
