#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/Event.h"
#include "platform/core/Template.h"

class AbstractMissile;
class AIForce;
class HangarMissile;
class ParticleSystem;
class PlayerFighter;
class TurretBullet;

/// Fires the player's gun, missiles, flares and support calls while their buttons are held, out of the profile's stock.
class PlayerWeapons : public Component {
public:
    static inline Handle<PlayerWeapons> Me;
    /// How far the camera has moved in to watch a salvo leave.
    static inline float SecCamEffPercent = 0;

    Handle<Transform> Turret;  ///< the muzzle
    Handle<Object> TurretMuzzleEffect;
    Handle<ParticleSystem> TurretShells, TurretBallestics;
    /// Raised with each round that the gun fires, for the flash at the fighter's gun port.
    Event<> TurretFired;
    Template<TurretBullet> SampleBullet;
    Template<AbstractMissile> PrimMissile, SecMissile;
    Curve curvSecCamEffect;
    Vec2 adjSecCamEffect{1};  ///< its time scale and amplitude

    float LockRange = 10;
    // A weapon is ready when its timer has reached its interval.
    float TurretInterval = 1, PrimInterval = 1, SecInterval = 1, SupportInterval = 1, AntMissileInterval = 1;
    float TurretTimer = 0, PrimMissleTimer = 0, SecMissleTimer = 0, SupportTimer = 0, AntMissileTimer = 0;

    size_t PrimMissileIdx = 0, SecMissileIdx = 0;  ///< the hardpoints used last
    size_t SecMissileEnemyIdx = 0;                 ///< the salvo target used last
    std::vector<Handle<AIForce>> AllInsightEnemies;

    void ResetFromDatabase();

private:
    void OnStep() override;

    void ShowGunFiring(bool firing);
    void ShootTurret(int turretMissileNo);
    void LaunchPrimMissile(int primMissileNo);
    void LaunchSecMissile(int secMissileNo);
    void RefreshEnemyInsightList();
    Sequence LunchOneMissile(float delay);
    Sequence SecMissileCamEffect();
    void CallSupport();
    void LaunchFlare();
    void ShowFlaresEffect();

    Handle<PlayerFighter> myFighter_;
};
