// The path of a banner, which comes from the database that the server may replace. A path that the game takes stays
// inside the data folder.
#include <filesystem>

#include "FuzzGame.h"
#include "ui/ranking/WidgetOurGames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path(Bytes(data, size));
    if (!WidgetOurGames::IsBannerPath(path)) return 0;
    const std::filesystem::path folder = "/data/folder";
    const std::filesystem::path inside = (folder / path).lexically_normal();
    FUZZ_REQUIRE(inside.string().starts_with("/data/folder/"));
    FUZZ_REQUIRE(inside.string().ends_with(".jpg"));
    return 0;
}
