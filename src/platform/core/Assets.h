#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The baked assets that ship with the game, in the folder "assets" beside the programs' folder. Any thread may read.
class Assets {
public:
    static std::filesystem::path Path(std::string_view name);
    static bool Exists(std::string_view name);
    /// The file's bytes. Throws when it cannot be read.
    static std::string Read(std::string_view name);
};
