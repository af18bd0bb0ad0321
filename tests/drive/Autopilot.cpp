#include "drive/Autopilot.h"

#include <random>

#include "combat/AIForce.h"
#include "combat/AbstractMissile.h"
#include "combat/Player.h"
#include "combat/PlayerFighters.h"
#include "combat/PlayerWeapons.h"
#include "game/MissionManager.h"
#include "game/level/LevelManager.h"
#include "platform/input/Input.h"

namespace {

// The errors, in degrees, at which the stick is at its stop.
constexpr float FullTurnError = 30, FullPitchError = 18;
/// How much turning is still to come out of each degree of bank, once the stick is let go.
constexpr float TurnPerBank = 0.3f;
/// The stick starts beyond its dead zone.
constexpr float StickSlack = 0.15f;

constexpr float Clearance = 18, NearAhead = 25, FarAhead = 90;
constexpr float GunRange = 170, GunMiss = 6;
constexpr float NearestLaunch = 25, FlareRange = 70;
constexpr float BoostBeyond = 230;

/// After this long in a close circle without the enemy ahead, it opens the range and comes in again.
constexpr float Patience = 7, CloseCircle = 70, Ahead = 20, FreshRun = 120;
/// A run at the ground starts this far above it, so that the gun can be brought to bear.
constexpr float RunHeight = 60;

float circlingFor = 0;

float Heading(Vec3 direction) { return std::atan2(direction.x, direction.z) * RadToDeg; }
float Elevation(Vec3 direction) { return std::asin(Clamp(Normalized(direction).y, -1.0f, 1.0f)) * RadToDeg; }

/// The locked enemy, or else the nearest; fighters come first, except at sea, where only ships score.
const AIForce* ChooseTarget(const Player& player) {
    const bool atSea = MissionManager::OperationUID == MissionManager::NavalOperation;
    if (IsAlive(player.LockedEnemy) && (!atSea || player.LockedEnemy->Kind == FORCE_KIND::Ground))
        return player.LockedEnemy;
    const auto enemies = MissionManager::HostilesOf(*player.MyPilot);
    const auto rank = [&](const AIForce* enemy) {
        return std::pair((enemy->Kind == FORCE_KIND::Ground) != atSea, Distance(enemy->Position(), player.Position()));
    };
    return enemies.empty() ? nullptr : *std::ranges::min_element(enemies, {}, rank);
}

/// The least climb that clears the ground ahead.
float SafeElevation(const Player& player, bool strafing) {
    const Vec3 ahead = Normalized(player.GetTransform().Forward() * Vec3(1, 0, 1));
    float least = -90;
    for (float distance = NearAhead; distance <= (strafing ? NearAhead : FarAhead); distance += 15) {
        Vec3 point = player.Position() + ahead * distance;
        point.y = LevelManager::Me->TerrainY(point) + Clearance;
        least = std::max(least, Elevation(point - player.Position()));
    }
    return least;
}

/// How far the goal lies off the nose, in degrees of turn and of climb; the turn counts what the bank still brings.
Vec2 Errors(const Player& player, Vec3 toGoal, bool strafing, bool anticipating) {
    const Vec3 forward = player.GetTransform().Forward();
    const float bank = DeltaAngle(0, player.Fighters->GetTransform().LocalEuler().z);
    const float coming = anticipating ? bank * TurnPerBank * (1 - 0.7f * player.DFCPercent) : 0;
    const float turn = DeltaAngle(Heading(forward), Heading(toGoal)) + coming;
    const float climb = std::max(Elevation(toGoal), SafeElevation(player, strafing)) - Elevation(forward);
    return {turn, climb};
}

void SteerTo(const Player& player, Vec3 toGoal, bool strafing) {
    const Vec2 errors = Errors(player, toGoal, strafing, true);
    const Vec2 stick{errors.x / FullTurnError, errors.y / FullPitchError};
    InputFeed::SetStick(glm::clamp(stick + glm::sign(stick) * StickSlack, -1.0f, 1.0f));
}

bool MissileIsClose(const Player& player) {
    return std::ranges::any_of(AbstractMissile::HomingOn(player), [&](const AbstractMissile* missile) {
        return Distance(missile->GetTransform().Position(), player.Position()) < FlareRange;
    });
}

struct Buttons {
    bool Gun = false, Missile = false, Special = false, Flares = false, Roll = false, Boost = false;
};

void Hold(const Buttons& held) {
    InputFeed::Set(Key::Space, held.Gun);
    InputFeed::Set(Key::F, held.Missile);
    InputFeed::Set(Key::R, held.Special);
    InputFeed::Set(Key::C, held.Flares);
    InputFeed::Set(Key::Q, held.Roll);
    InputFeed::Set(Key::Shift, held.Boost);
}

}  // namespace

void Autopilot::Fly(Weapons weapons) {
    if (GameManager::GameMode != GameMODE::Strike || !IsAlive(Player::Me)) return Release();
    const Player& player = *Player::Me;
    const AIForce* target = ChooseTarget(player);
    const Vec3 toGoal = (target ? target->Position() : WorldUp * LevelManager::Me->MinAltitude) - player.Position();
    const Vec3 forward = player.GetTransform().Forward();
    const float distance = Length(toGoal), offNose = Angle(toGoal, forward);
    const bool extending = circlingFor > Patience && distance < FreshRun;
    const bool circling = target && distance < CloseCircle && offNose > Ahead;
    circlingFor = extending || circling ? circlingFor + Time::Delta() : 0;

    const bool atGround = target && target->Kind == FORCE_KIND::Ground;
    const Vec3 away = Normalized(forward * Vec3(1, 0, 1)) * FreshRun + WorldUp * (atGround ? toGoal.y + RunHeight : 0);
    SteerTo(player, extending ? away : toGoal, atGround && offNose < Ahead);

    const bool inSights = target && distance < GunRange && distance * offNose * DegToRad < GunMiss;
    const bool locked = target && target->LockTimePassed >= player.LockDuration && distance > NearestLaunch;
    const bool all = weapons == Weapons::All, threatened = all && MissileIsClose(player);
    const bool flaresReady = player.MyWeapons->AntMissileTimer >= player.MyWeapons->AntMissileInterval;
    Hold({.Gun = inSights && (all || weapons == Weapons::Gun),
          .Missile = locked && (all || weapons == Weapons::Missiles),
          .Special = locked && all,
          .Flares = threatened,
          .Roll = threatened && !flaresReady,
          .Boost = target && (extending || distance > BoostBeyond)});
}

void Autopilot::FlyClumsily() {
    // A newcomer on the keys: he sees where the enemy went a moment late, a key turns fully or not at all, so he
    // overshoots; he holds the trigger whenever the enemy is roughly ahead and presses the missile button once the
    // lock is made. He has not found the salvo yet, and never drops flares, rolls, opens the range or boosts.
    constexpr float ReactionTime = 0.6f, KeyDeadBand = 6, SprayCone = 10;
    static float lookAgainAt = 0;
    static Vec2 keys{0};
    if (GameManager::GameMode != GameMODE::Strike || !IsAlive(Player::Me)) return Release();
    const Player& player = *Player::Me;
    const AIForce* target = ChooseTarget(player);
    const Vec3 toGoal = (target ? target->Position() : WorldUp * LevelManager::Me->MinAltitude) - player.Position();
    if (Time::Now() >= lookAgainAt || Time::Now() < lookAgainAt - ReactionTime) {
        lookAgainAt = Time::Now() + ReactionTime;
        const Vec2 errors = Errors(player, toGoal, false, false);
        keys = {std::abs(errors.x) > KeyDeadBand ? glm::sign(errors.x) : 0,
                std::abs(errors.y) > KeyDeadBand ? glm::sign(errors.y) : 0};
    }
    InputFeed::SetStick(keys);
    const float distance = Length(toGoal), offNose = Angle(toGoal, player.GetTransform().Forward());
    const bool locked = target && target->LockTimePassed >= player.LockDuration;
    Hold({.Gun = target && distance < GunRange && offNose < SprayCone, .Missile = locked});
}

void Autopilot::Wander() {
    // Holds the trigger and drifts about at random, climbing only to clear the ground.
    constexpr float LegTime = 2, MostTurn = 0.5f;
    static std::mt19937 own(7);
    static float turnAgainAt = 0, turn = 0;
    if (GameManager::GameMode != GameMODE::Strike || !IsAlive(Player::Me)) return Release();
    const Player& player = *Player::Me;
    if (Time::Now() >= turnAgainAt || Time::Now() < turnAgainAt - LegTime) {
        turnAgainAt = Time::Now() + LegTime;
        turn = std::uniform_real_distribution(-MostTurn, MostTurn)(own);
    }
    const float climb = SafeElevation(player, false) - Elevation(player.GetTransform().Forward());
    InputFeed::SetStick({turn, Clamp(climb / FullPitchError, -0.3f, 1.0f)});
    Hold({.Gun = true});
}

void Autopilot::Release() {
    InputFeed::SetStick(Vec2(0));
    Hold({});
    circlingFor = 0;
}
