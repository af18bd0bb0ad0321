#pragma once

#include <cstddef>
#include <string_view>

/// Why a video ad is asked for.
enum class ADReason {
    None = 0,
    Gold = 1,
    Money = 2,
    Energy = 3,
    WeaponAmmo = 4,
    EquipmentAmmo = 5,
    SpinWheel = 6,
    Interstitial = 7,
};

/// The ad formats for which a network has zones.
enum class ADKind { None = 0, RewardVideo = 1, Skippable = 2, Banner = 3, BannerFull = 4 };

/// The names are stored, as part of analytics tags.
constexpr std::string_view NameOf(ADReason reason) {
    constexpr std::string_view Names[] = {"None",       "Gold",          "Money",     "Energy",
                                          "WeaponAmmo", "EquipmentAmmo", "SpinWheel", "Interstitial"};
    return Names[static_cast<size_t>(reason)];
}
