/*
 * Builds the parameter sets that units are spawned with. Fighters with the full set of abilities
 * start from Armed, which takes health from the database, and most then pass through WithSights,
 * which derives ranges from the fighter's radar. Each function then fills in the timings of its
 * own kind of unit, either as constants or from the difficulty curves at the player's score. Ships
 * and endless ground units have no row among the fighters, so their callers supply the health and
 * their ranges are fixed.
 */
#include "combat/UnitProps.h"

#include "combat/Player.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/SharedPlayerData.h"

namespace {

// Weapon numbers at which the missile grades begin. With grades 0 to 4, guns take 0 to 4, missiles
// 5 to 9 and special missiles 10 to 14, so the bands don't overlap.
constexpr int FirstMissile = 5, FirstSpecialMissile = 10;

/// The rows of the database's difficulty curves that give intervals.
enum Interval { BotGun = 0, BotMissile = 1, BotSalvo = 2, BotFlares = 3, ShipGun = 4, ShipMissile = 5, BotEvasion = 8 };

// The curve is read once, when the parameters are built, so a later change of score doesn't reach
// units that already have theirs. A missing row makes at() throw.
float AtPlayersSkill(Interval curve) {
    return CommonDB::Diffs.at(curve).Evaluate(static_cast<float>(GameManager::Client->mm_score));
}

/// A fighter that has every ability but no timings yet.
InstrumentProps Armed(int fighter, int gun, int missile, int special) {
    return {.UID = fighter,
            .MaxHitpoint = CommonDB::Fighters.at(fighter).Health,
            .TurretID = gun,
            .MissileID = missile,
            .Missile4ID = special,
            .HasTurret = true,
            .HasMissile = true,
            .Has4Missile = true,
            .CanEvade = true,
            .HasAA = true};
}

// Needs a UID that is in the fighter table. A radar of 4 gives a gun range of 4 * 50 = 200 and a
// missile range of 4 * 100 = 400.
InstrumentProps WithSights(InstrumentProps props, float gunAngle = 30, float gunRangePerRadar = 50) {
    const float radar = CommonDB::Fighters.at(props.UID).Radar;
    props.TurrAngle = gunAngle;
    props.MslAngle = 60;
    props.TurrRange = radar * gunRangePerRadar;
    props.MslRange = radar * 100;
    return props;
}

}  // namespace

// Sets no sights or timings, which stay at the defaults of InstrumentProps; OfSupport adds both
// for the wingmen.
InstrumentProps UnitProps::OfPlayer() {
    return Armed(Player::FighterUID, Player::Slot1UID, Player::Slot2UID, Player::Slot3UID);
}

InstrumentProps UnitProps::OfSupport() {
    InstrumentProps props = WithSights(OfPlayer());
    props.EngaugeDur = 30;
    props.TurrIntrvl = props.AAIntrvl = 2;
    props.MslIntrvl = props.EvadeIntrvl = 5;
    props.Msl4Intrvl = 30;
    return props;
}

InstrumentProps UnitProps::OfOnlineFighter(const SharedPlayerData& entry) {
    // Wider and longer gun sights than the defaults: 40 instead of 30 for the angle, and with a
    // radar of 4 a range of 280 instead of 200.
    InstrumentProps props = WithSights(Armed(entry.fighter, entry.slot1, entry.slot2, entry.slot3), 40, 70);
    props.EngaugeDur = 30;
    props.TurrIntrvl = AtPlayersSkill(BotGun);
    props.MslIntrvl = AtPlayersSkill(BotMissile);
    props.Msl4Intrvl = AtPlayersSkill(BotSalvo);
    props.EvadeIntrvl = AtPlayersSkill(BotEvasion);
    props.AAIntrvl = AtPlayersSkill(BotFlares);
    return props;
}

// The sights span 180 and the ranges don't depend on any radar. The special slot holds NoWeapon,
// and its interval is left at the default.
InstrumentProps UnitProps::OfShip(int uid, float health, bool hasTurret, bool hasMissile) {
    return {.UID = uid,
            .MaxHitpoint = health,
            .TurretID = 0,
            .MissileID = FirstMissile,
            .Missile4ID = Instrument::NoWeapon,
            .EngaugeDur = 10,
            .HasTurret = hasTurret,
            .HasMissile = hasMissile,
            .TurrIntrvl = AtPlayersSkill(ShipGun),
            .MslIntrvl = AtPlayersSkill(ShipMissile),
            .TurrAngle = 180,
            .MslAngle = 180,
            .TurrRange = 200,
            .MslRange = 300};
}

InstrumentProps UnitProps::OfEndlessFighter(int fighter, int weaponStep) {
    InstrumentProps props = WithSights(Armed(fighter, weaponStep, FirstSpecialMissile + weaponStep, 0));
    props.PatrolDur = 10;
    props.EngaugeDur = 20;
    props.TurrIntrvl = 10;
    props.MslIntrvl = props.Msl4Intrvl = props.EvadeIntrvl = 30;
    props.AAIntrvl = 3;
    return props;
}

// All three weapons rise together with the grade: step 2 gives gun 2, missile 7 and special
// missile 12.
InstrumentProps UnitProps::OfEndlessGroundUnit(int uid, float health, int weaponStep) {
    return {.UID = uid,
            .MaxHitpoint = health,
            .TurretID = weaponStep,
            .MissileID = FirstMissile + weaponStep,
            .Missile4ID = FirstSpecialMissile + weaponStep,
            .EngaugeDur = 20,
            .HasTurret = true,
            .HasMissile = true,
            .Has4Missile = true,
            .TurrIntrvl = 20,
            .MslIntrvl = 60,
            .Msl4Intrvl = 120,
            .TurrAngle = 90,
            .MslAngle = 90,
            .TurrRange = 500,
            .MslRange = 800};
}

// Health is fixed at 200, but the ranges still come from the radar of fighter 0, so that row must
// exist.
InstrumentProps UnitProps::OfTutorialEnemy() {
    return WithSights({.UID = 0,
                       .MaxHitpoint = 200,
                       .PatrolDur = 10,
                       .EngaugeDur = 10,
                       .TurrIntrvl = 2,
                       .MslIntrvl = 5,
                       .Msl4Intrvl = 30,
                       .EvadeIntrvl = 2,
                       .AAIntrvl = 2});
}
