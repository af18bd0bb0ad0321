#pragma once

/// The parameters of one combatant. Times are seconds, angles degrees off the nose.
struct InstrumentProps {
    int UID = 0;  ///< its row among the fighters, or among the ground units
    float MaxHitpoint = 0;
    int TurretID = 0, MissileID = 0, Missile4ID = 0;
    float PatrolDur = 0, EngaugeDur = 0;
    bool HasTurret = false, HasMissile = false, Has4Missile = false, CanEvade = false, HasAA = false;
    float TurrIntrvl = 0, MslIntrvl = 0, Msl4Intrvl = 0, EvadeIntrvl = 0, AAIntrvl = 0;
    float TurrAngle = 0, MslAngle = 0;
    float TurrRange = 0, MslRange = 0;
};
