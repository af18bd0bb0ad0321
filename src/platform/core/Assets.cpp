/*
 * Settles on one folder and resolves asset names against it. A folder taken by `UseFolder` wins;
 * otherwise the search runs once, at the first request, and its result is kept.
 */
#include "platform/core/Assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Every program reads the common database, so a folder without it is not a folder of assets.
constexpr std::string_view Landmark = "CommonDB.txt";

bool HoldsAssets(const std::filesystem::path& folder) {
    // With an error code the test answers false for an unreadable path where it would otherwise
    // throw.
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / Landmark, ignored);
}

std::filesystem::path& Chosen() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path Found() {
    // Two steps up from the program: /opt/game/bin/play gives /opt/game, so the first candidate is
    // /opt/game/assets.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const auto& candidate : {programs / "assets", programs / "share" / "contrail"})
        if (HoldsAssets(candidate)) return candidate;
    // The last resort is not checked here; if it holds nothing, `Read` throws on the first file.
    return CONTRAIL_BUILT_ASSETS;
}

}  // namespace

void Assets::UseFolder(const std::filesystem::path& folder) {
    if (!HoldsAssets(folder)) throw std::runtime_error("no assets in " + folder.string());
    // Made absolute so that a later change of the working directory does not move it.
    Chosen() = std::filesystem::absolute(folder);
}

const std::filesystem::path& Assets::Folder() {
    if (!Chosen().empty()) return Chosen();
    static const std::filesystem::path found = Found();
    return found;
}

std::filesystem::path Assets::Path(std::string_view name) { return Folder() / name; }

bool Assets::Exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(Path(name), ignored);
}

std::string Assets::Read(std::string_view name) {
    const std::ifstream file(Path(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the asset " + Path(name).string() + "; --assets names their folder");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}
