/*
 * Takes, holds and drops the lock on an enemy, and turns the time held into the chase assist.
 * FindTargetFixedUpdate counts that time in the enemy's own LockTimePassed, and UpdateChase reads
 * it: the first LockDuration seconds fill LockPercent, and those beyond it raise DFCPercent.
 * Without a lock the values fade rather than jump to 0.
 */
#include "combat/AIForce.h"
#include "combat/Player.h"
#include "combat/PlayerFighter.h"
#include "combat/PlayerWeapons.h"
#include "game/MissionManager.h"

namespace {

/// A new target is taken only once the last lock has faded below this.
constexpr float LockFaded = 0.1f;
constexpr float LeastLockTime = 0.01f;
constexpr float MostChase = 3;
// How fast each fades without a lock, per second.
constexpr float LockFade = 3, ChaseFade = 3, UnclampedChaseFade = 4, SteeringFade = 2;

constexpr float ChaseSpeedGain = 1.5f, SlowestChase = 0.2f, FastestChase = 2;
/// The cruising speed at which the assist steers at its nominal strength.
constexpr float NominalSpeed = 25;

}  // namespace

void Player::DropLock() {
    if (LockedEnemy) LockedEnemy->LockTimePassed = 0;
    LockedEnemy = nullptr;
}

void Player::FindTargetFixedUpdate() {
    if (GameManager::GameMode != GameMODE::Strike) return;
    if (IsAlive(LockedEnemy)) KeepLock();
    // After a lock is lost, LockPercent has to fade first: from 1 to 0.1 at a rate of 3 takes
    // about 0.77 seconds.
    AIForce* candidate = !IsAlive(LockedEnemy) && LockPercent < LockFaded ? ScanForTarget() : nullptr;
    // The scan returns the head of its list even when it has locked another enemy, so the locked
    // one is put in its place.
    if (IsAlive(LockedEnemy)) candidate = LockedEnemy;

    CandidatedEnemyTrans = candidate ? &candidate->GetTransform() : nullptr;
    if (candidate) GoalIndicator->SetRotation(LookRotation(candidate->Position() - Position()));
}

void Player::KeepLock() {
    const Vec3 toEnemy = LockedEnemy->Position() - Position();
    const float angle = Angle(toEnemy, GetTransform().Forward()), distance = Length(toEnemy);
    if (angle > LockAngleMax || distance > MyWeapons->LockRange) return DropLock();

    float& held = LockedEnemy->LockTimePassed;
    // Past LockDuration the time grows only in the chase cone. With the defaults, a target 20
    // degrees off stops at about 2 seconds, while one 10 degrees off and in range goes on
    // strengthening the assist.
    if (held < LockDuration || (angle < DFCAngle && distance < DFCRange)) held += Time::Delta();
}

AIForce* Player::ScanForTarget() {
    const auto enemies = MissionManager::HostilesOf(*MyPilot);
    // The order of the list decides, not the distance.
    for (AIForce* enemy : enemies) {
        const Vec3 toEnemy = enemy->Position() - Position();
        if (Angle(toEnemy, GetTransform().Forward()) >= LockAngleMin || Length(toEnemy) >= MyWeapons->LockRange)
            continue;
        LockedEnemy = enemy;
        enemy->LockTimePassed = 0;
        break;
    }
    return enemies.empty() ? nullptr : enemies.front();
}

float Player::UpdateChase() {
    const float dt = Time::Delta();
    const AIForce* enemy = LockedEnemy;
    if (GameManager::GameMode == GameMODE::Strike && IsAlive(enemy) && enemy->LockTimePassed > LeastLockTime) {
        const Vec3 toEnemy = enemy->Position() - Position();
        LockPercent = Clamp01(enemy->LockTimePassed / LockDuration);
        if (enemy->Kind == FORCE_KIND::Air && Length(toEnemy) < DFCRange) {
            // With the defaults, 3 seconds of lock give (3 - 2) / 2 = 0.5, and the cap of 3 is
            // reached after 8.
            DFCPercentUnclamped = Clamp((enemy->LockTimePassed - LockDuration) / DFCStartDuration, 0.0f, MostChase);
            DFCPercent = Clamp01(DFCPercentUnclamped);
            return DFC_FixedUpdate(Normalized(toEnemy), Length(toEnemy));
        }
    } else {
        LockPercent = Lerp(LockPercent, 0, LockFade * dt);
    }

    // Also reached with a good lock on a target that is not in the air or is too far away;
    // LockPercent then stays up while the assist fades.
    DFCPercent = Lerp(DFCPercent, 0, ChaseFade * dt);
    DFCPercentUnclamped = Lerp(DFCPercentUnclamped, 0, UnclampedChaseFade * dt);
    DfcRoll = Lerp(DfcRoll, 0, SteeringFade * dt);
    DfcPitch = Lerp(DfcPitch, 0, SteeringFade * dt);
    return 1;
}

float Player::DFC_FixedUpdate(Vec3 direction, float distance) {
    const auto steer = [&](Vec3 axis) {
        const float limit = Time::Delta() * DFCOverrideSat;
        const float pull = -Dot(direction, axis) * DFCOverrideAmount * DFCPercent;
        // The cruising speed is applied after the clamp, so it scales the limit too: a NormalSpeed
        // of 50 doubles both.
        return Clamp(pull, -limit, limit) * MyFighter->NormalSpeed / NominalSpeed;
    };
    DfcRoll = steer(GetTransform().Right());
    DfcPitch = steer(GetTransform().Up());
    DesCamDFCRot = LookRotation(direction);

    // This is 0 at DFCMinDist, negative when closer, and 1.5 times the enemy's speed at
    // DFCMaxDist. At a distance of 550 and an enemy speed of 30 it is 450 * 45 / 900 = 22.5.
    const float gap = (distance - DFCMinDist) * (ChaseSpeedGain * LockedEnemy->Speed / (DFCMaxDist - DFCMinDist));
    return Clamp(DFCSpeedChngScale(gap), SlowestChase, FastestChase);
}
