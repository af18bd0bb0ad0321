/*
 * Converts networks to names and back through one table indexed by enum value, so its order must
 * match the enum.
 */
#include "data/ADSystem.h"

#include <iterator>

namespace {

constexpr std::string_view Names[] = {"None",  "Tapsell",  "Tapligh",    "Deema",   "Rayka",
                                      "AdMob", "VeltaAds", "Chartboost", "ADColony"};

}  // namespace

std::string_view NameOf(ADSystem system) { return Names[static_cast<int>(system)]; }

ADSystem ADSystemNamed(std::string_view name) {
    for (int i = 0; i < std::ssize(Names); ++i)
        if (Names[i] == name) return static_cast<ADSystem>(i);
    // Matching is case-sensitive: "admob" ends up here, as does an empty name.
    return ADSystem::None;
}
