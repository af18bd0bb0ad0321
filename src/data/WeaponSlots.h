#pragma once

/// The rows of the weapon table that fit one of a fighter's three slots.
struct WeaponRange {
    int First, Last;

    constexpr bool Contains(int weapon) const { return weapon >= First && weapon <= Last; }
};

inline constexpr WeaponRange Guns{0, 4}, SingleMissiles{5, 9}, SpecialMissiles{10, 14};
/// The third slot of an online opponent reaches one row further.
inline constexpr WeaponRange BotSpecialMissiles{10, 15};
