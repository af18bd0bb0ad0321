#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The baked assets that ship with the game. They are found, in this order: in the folder that a program's --assets
/// flag names; in "assets" beside the programs' folder, as the build leaves them; in "share/contrail" beside it, as an
/// install leaves them; and in the folder the build baked them into. Any thread may read.
class Assets {
public:
    /// Takes the folder a flag named. Call it before anything is read; throws when the folder holds no assets.
    static void UseFolder(const std::filesystem::path& folder);
    /// The folder the assets are read from.
    static const std::filesystem::path& Folder();
    static std::filesystem::path Path(std::string_view name);
    static bool Exists(std::string_view name);
    /// The file's bytes. Throws when it cannot be read.
    static std::string Read(std::string_view name);
};
