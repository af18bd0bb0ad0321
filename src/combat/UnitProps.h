#pragma once

#include "combat/InstrumentProps.h"

struct SharedPlayerData;

/// The parameters of each kind of unit.
namespace UnitProps {

/// These two follow the fighter and the weapons of the player's current spawn.
InstrumentProps OfPlayer();
InstrumentProps OfSupport();

/// These two fire more often the higher the player's matchmaking score is.
InstrumentProps OfOnlineFighter(const SharedPlayerData& entry);
InstrumentProps OfShip(int uid, float health, bool hasTurret, bool hasMissile);

/// `weaponStep` is the grade of the weapons, 0 to 4.
InstrumentProps OfEndlessFighter(int fighter, int weaponStep);
InstrumentProps OfEndlessGroundUnit(int uid, float health, int weaponStep);
InstrumentProps OfTutorialEnemy();

}  // namespace UnitProps
