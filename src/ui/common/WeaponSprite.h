#pragma once

#include "data/CommonDB.h"
#include "platform/core/Text.h"

/// The name of a weapon's icon, the same on every screen that shows the weapon.
inline std::string WeaponSprite(const CommonDB::MissileData& weapon) { return Format("Missile {0}", weapon.SprNo); }
/// Of the weapon at that row of the database.
inline std::string WeaponSprite(int weapon) { return WeaponSprite(CommonDB::Missiles.at(weapon)); }
