#pragma once

#include <vector>

#include "combat/Instrument.h"
#include "platform/core/Template.h"

class AbstractMissile;
class AudioSource;
class TurretBullet;

/// The base of every combatant that the local player does not fly: its enemies, its weapons and the player's lock on
/// it.
class AIForce : public Instrument {
public:
    bool IsInsight = false;       ///< set by the HUD while the unit is on screen
    float LockTimePassed = 0;     ///< how long the player has held a lock on it
    float SecLockTimePassed = 0;  ///< counts down while it is marked as the target of a salvo

    Template<TurretBullet> SampleBullet;
    Template<AbstractMissile> PrimMissile;
    Handle<Transform> PrimMissileTrans;  ///< the muzzle, for bullets and missiles
    Handle<Object> MuzzleFlash;          ///< switched on by each shot; may be absent
    std::string ClipTurret;

    Handle<Instrument> EnemyToTurret;
    Quat turretQuat = NoRotation;  ///< the aim of the current burst
    float NextTurretTime = 0, NextMissleTime = 0, NextEvadeTime = 0, NextAntiMslTime = 0;
    Handle<AudioSource> AudTurret;

    Vec3 GoalPos{0};  ///< where it steers; for a remote player, the last position received
    Handle<Instrument> CandidatedEnemy;
    std::vector<Handle<Instrument>> AllEnemies;
    int FixedUpdateChecker = 0;  ///< counts physics steps, so that the costly checks run on some of them only

    void ResetFromDataBase(FORCE_KIND kind, PilotRef pilot, const InstrumentProps& props);
    void ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex) override;
    virtual void Evade() {}

    /// Lists the live hostile units, air before ground, and then the player, dead or alive.
    void RefreshEnemyList();
    /// Carries out a remote player's shot: slot 1 is the gun, 2 a missile, 4 flares. `target` may be null.
    void Shoot(Instrument* target, int slotNo);
    void ShootTurret();
    void LaunchPrimMissile(Instrument* enemy);
    void LaunchFlares(bool forceShow);

protected:
    void OnWake() override;
    void OnStep() override;

private:
    void CheckWeapons();
    Instrument* FindTarget(float range, float angle);
    void StartBurst(Instrument& target);
    void ShowFlaresEffect();
};
