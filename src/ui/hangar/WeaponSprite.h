#pragma once

#include "data/CommonDB.h"
#include "platform/core/Text.h"

/// The name of a weapon's icon.
inline std::string WeaponSprite(const CommonDB::MissileData& weapon) { return Format("Missile {0}", weapon.SprNo); }
