#include "platform/core/Assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::filesystem::path Assets::Path(std::string_view name) {
    static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return root / name;
}

bool Assets::Exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(Path(name), ignored);
}

std::string Assets::Read(std::string_view name) {
    const std::ifstream file(Path(name), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read the asset " + Path(name).string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}
