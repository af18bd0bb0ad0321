/*
 * Gives computer-flown forces their weapons: it decides when each may be used, picks a target and
 * launches bullets, missiles or flares. OnStep calls CheckWeapons every few steps for living AI
 * pilots, and each weapon there keeps its own next time. Shoot is the other way in, firing by slot
 * number without timers or target search. Both paths meet in ShootTurret, which reads the target
 * and aim left in EnemyToTurret and turretQuat, so these must be set before it runs.
 */
#include "combat/AIForce.h"

#include "combat/AbstractMissile.h"
#include "combat/Player.h"
#include "combat/TurretBullet.h"
#include "combat/WeaponSlot.h"
#include "combat/effects/Decoration.h"
#include "combat/effects/SpecialEffects.h"
#include "data/CommonDB.h"
#include "game/MissionManager.h"
#include "net/TarvikDebug.h"
#include "platform/audio/AudioSource.h"

namespace {

// Five shots, 0.15 seconds apart, counted from the start of the burst.
constexpr float BurstDelays[] = {0, 0.15f, 0.3f, 0.45f, 0.6f};
constexpr float GunSpread = 0.5f;
constexpr float GunSoundChance = 0.1f;
constexpr float GunHeardFully = 40, GunHeardLast = 400;

constexpr float FlareDelays[] = {0, 0.1f, 0.2f, 0.5f};
constexpr float FlareReach = 15;
constexpr float FlareDrift = 0.9f;

/// When a weapon's time has come, this sets its next, at half to twice the interval.
bool TakeTurn(float& nextTime, float interval) {
    if (Time::Now() < nextTime) return false;
    // An interval of 4 puts the next turn 2 to 8 seconds away, which keeps forces of one type from
    // firing together.
    nextTime = Time::Now() + interval * Random::Real(0.5f, 2);
    return true;
}

}  // namespace

void AIForce::OnWake() { AudTurret = GetObject().Add<AudioSource>(ClipTurret).Spatial(GunHeardFully, GunHeardLast); }

void AIForce::ResetFromDataBase(FORCE_KIND kind, PilotRef pilot, const InstrumentProps& props) {
    Instrument::ResetFromDataBase(kind, std::move(pilot), props);
    SetActive(true);
    IsInsight = false;
    LockTimePassed = SecLockTimePassed = 0;
    // Zero lies in the past, so every weapon is due at the first check after a reset.
    NextTurretTime = NextMissleTime = NextEvadeTime = NextAntiMslTime = 0;
}

void AIForce::ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex) {
    // The hitter is copied here, not moved, because the next line still reads it.
    Instrument::ApplyDamage(hitter, hitterIns, damage, missileIndex);
    // Damage without a hitter, or from anyone but the player, does not count as a player's hit.
    if (hitter && hitter->id == Player::Me->MyPilot->id) MissionManager::PlayerHitSth(damage);
}

void AIForce::OnStep() {
    if (GameManager::GameMode != GameMODE::Strike) return;
    ++FixedUpdateChecker;
    SecLockTimePassed -= Time::Delta();
    // With EnemyWeaponCheckPerFixedUpdate at 10, weapons are checked on every tenth step. The
    // value must not be 0, as it divides.
    if (!IsDead && MyPilot->PilotMode == PILOT::AI &&
        FixedUpdateChecker % GameManager::Me->EnemyWeaponCheckPerFixedUpdate == 0)
        CheckWeapons();
}

// A turn is spent before the target is looked for, so a force that finds nobody waits a whole
// interval before looking again. Evading alone has a fixed interval; Evade may still decline, and
// that attempt is spent too.
void AIForce::CheckWeapons() {
    if (MyProps.HasTurret && TakeTurn(NextTurretTime, MyProps.TurrIntrvl)) {
        if (Instrument* target = FindTarget(MyProps.TurrRange, MyProps.TurrAngle)) StartBurst(*target);
    }
    if (MyProps.HasMissile && TakeTurn(NextMissleTime, MyProps.MslIntrvl)) {
        if (Instrument* target = FindTarget(MyProps.MslRange, MyProps.MslAngle)) LaunchPrimMissile(target);
    }
    if (MyProps.CanEvade && Time::Now() >= NextEvadeTime) {
        NextEvadeTime = Time::Now() + MyProps.EvadeIntrvl;
        Evade();
    }
    if (MyProps.HasAA && TakeTurn(NextAntiMslTime, MyProps.AAIntrvl)) LaunchFlares(false);
}

void AIForce::RefreshEnemyList() {
    const auto hostiles = MissionManager::HostilesOf(*MyPilot);
    AllEnemies.assign(hostiles.begin(), hostiles.end());
    // Added last, so FindTarget prefers any other hostile that fits.
    if (!IsOnPlayerTeam()) AllEnemies.push_back(Player::Me);
}

// Returns the first living enemy that fits, not the nearest. The angle is measured to either side
// of the nose, so 30 means a cone 60 degrees wide. Distances are compared squared, which spares a
// square root.
Instrument* AIForce::FindTarget(float range, float angle) {
    RefreshEnemyList();
    for (Instrument* enemy : AllEnemies) {
        if (!IsAlive(enemy)) continue;
        const Vec3 toEnemy = enemy->Position() - Position();
        if (SqrLength(toEnemy) < range * range && Angle(toEnemy, GetTransform().Forward()) < angle) return enemy;
    }
    return nullptr;
}

// The aim is taken once, from the muzzle, and all five shots share it; they do not follow a target
// that moves during the burst.
void AIForce::StartBurst(Instrument& target) {
    EnemyToTurret = target;
    turretQuat = LookRotation(target.Position() - PrimMissileTrans->Position());
    for (const float delay : BurstDelays) CallLater(delay, [this] { ShootTurret(); });
}

void AIForce::Shoot(Instrument* target, int slotNo) {
    switch (static_cast<WeaponSlot>(slotNo)) {
        case WeaponSlot::Gun:
            // May be null. The shot then still leaves along the nose, as the aim does not depend
            // on the target.
            EnemyToTurret = target;
            turretQuat = GetTransform().Rotation();
            return ShootTurret();
        case WeaponSlot::Missile: return LaunchPrimMissile(target);
        case WeaponSlot::Flares: TarvikDebug::Log("Flares"); return LaunchFlares(true);
        case WeaponSlot::Salvo: return;
    }
}

void AIForce::ShootTurret() {
    // Decided per shot, so about 41 percent of five-shot bursts are heard at all (1 - 0.9^5).
    if (DecorationRandom.Real() < GunSoundChance) {
        AudTurret->Pitch = DecorationRandom.Real(0.8f, 1.2f);
        AudTurret->Play();
    }
    if (MuzzleFlash) MuzzleFlash->SetActive(true);
    TurretBullet::Fire(SampleBullet, {.Sender = *this,
                                      .TurretId = MyProps.TurretID,
                                      .Damage = CommonDB::Missiles.at(MyProps.TurretID).Damage,
                                      .Position = PrimMissileTrans->Position(),
                                      .Rotation = turretQuat * FromEuler(Random::InCube() * GunSpread),
                                      .GoalBody = EnemyToTurret,
                                      .PlayerFiredMe = false});
}

void AIForce::LaunchPrimMissile(Instrument* enemy) {
    // Without an enemy the missile leaves straight along the nose.
    const Quat aim = enemy ? LookRotation(enemy->Position() - Position()) : GetTransform().Rotation();
    PrimMissile.Clone(PrimMissileTrans->Position(), aim).FireMissile(*this, enemy, MyProps.MissileID);
}

void AIForce::LaunchFlares(bool forceShow) {
    // ShakeOff has to stand first: behind forceShow it would be skipped for forced flares, which
    // would then be mere show. Unforced flares appear only if a missile was really shaken off.
    if (!AbstractMissile::ShakeOff(*this, FlareReach) && !forceShow) return;
    for (const float delay : FlareDelays) CallLater(delay, [this] { ShowFlaresEffect(); });
}

void AIForce::ShowFlaresEffect() {
    // At 0.9 of the velocity the flares fall slowly behind: at a speed of 100 they lose 10 each
    // second.
    SpecialEffects::ShowFXOn(SpecialEffects::EffectName::Flare, GetObject(), Velocity() * FlareDrift);
}
