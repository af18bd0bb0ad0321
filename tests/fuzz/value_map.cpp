// The flat JSON objects in which the game keeps and sends the profile's values. What was read is written back as it
// was read.
#include "FuzzGame.h"
#include "data/ValueMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto map = ValueMap::TryFromJson(Bytes(data, size));
    if (!map) return 0;
    const std::string json = map->ToJson();
    const auto again = ValueMap::TryFromJson(json);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(again->ToJson() == json);
    FUZZ_REQUIRE(std::equal(map->begin(), map->end(), again->begin(), again->end()));
    for (const auto& [key, value] : *map) {
        // A value may always come back as its own kind; an empty one is never taken.
        FUZZ_REQUIRE(map->CanTake(key, value) != std::holds_alternative<std::monostate>(value));
        map->Int(key, 0), map->Real(key, 0), map->Bool(key, false), map->Text(key, "");
    }
    return 0;
}
