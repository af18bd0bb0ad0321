#pragma once

#include <string_view>

/// The video-ad networks, as the common database calls them.
enum class ADSystem {
    None = 0,
    Tapsell = 1,
    Tapligh = 2,
    Deema = 3,
    Rayka = 4,
    AdMob = 5,
    VeltaAds = 6,
    Chartboost = 7,
    ADColony = 8
};

std::string_view NameOf(ADSystem system);
/// The network of exactly that name, or `None`.
ADSystem ADSystemNamed(std::string_view name);
