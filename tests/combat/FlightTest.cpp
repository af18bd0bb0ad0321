/*
 * Flies the player's fighter through simulated time and checks its handling, input methods, target
 * lock, chase assist, evasive roll, cameras and rigs. A test starts a mission, feeds keys, sticks
 * or throttle, lets seconds pass and compares the fighter's state with its own tuning values.
 * Targets are placed by angle and distance from the nose, so those tests hold the fighter still
 * first. Input and mission state are static and the player object outlives a mission, which some
 * tests use to fly several in a row.
 */
#include <gtest/gtest.h>

#include "combat/AIFighter.h"
#include "combat/InputControls.h"
#include "combat/PlayerFighter.h"
#include "combat/PlayerFighters.h"
#include "combat/PlayerWeapons.h"
#include "game/level/LevelManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/Settings.h"
#include "support/Frames.h"
#include "support/Mission.h"
#include "support/WholeGame.h"

namespace {

using View = Player::CameraView;

// The input method is stored before the mission starts, since the stored choice is what the input
// controls initialise from.
Player& TakeOff(int fighter = 0) {
    Settings::SetInt("InputMethod", static_cast<int>(InputControls::INPUT_METHOD::GamePad));
    StartMission({.Fighter = fighter, .EmptySky = true});
    return *Player::Me;
}

/// Keeps the fighter where it is, so that angles and distances to it hold.
Player& Hover() {
    Player& player = TakeOff();
    player.MyFighter->Acceleration = player.Speed = 0;
    return player;
}

// Zero degrees is straight ahead; other angles swing the point sideways around the vertical axis.
Vec3 OffNose(float degrees, float distance) {
    return FromPlayer(AngleAxis(degrees, WorldUp) * WorldForward * distance);
}

// The height of the forward vector is the sine of the climb angle: 0 in level flight, 0.5 at 30
// degrees up, negative in a dive.
float Slope() { return Player::Me->GetTransform().Forward().y; }

TEST(Flight, SettlesOnTheSpeedOfItsThrottle) {
    const Player& player = TakeOff();
    // The response is not a straight line: half throttle gives 1.475 times the normal speed rather
    // than 1.5, and full brake still leaves a fifth of it.
    for (const auto& [throttle, factor] : {std::pair(0.0f, 1.0f), {1, 2}, {0.5f, 1.475f}, {-1, 0.2f}}) {
        InputControls::UserAccBrake = throttle;
        RunSeconds(8);
        EXPECT_NEAR(player.Speed / player.MyFighter->NormalSpeed, factor, 0.01) << throttle;
    }
}

TEST(Flight, FullStickTurnsAndPitchesAtAboutFiftyDegreesASecond) {
    const Player& player = TakeOff();
    InputFeed::Set(Key::Right, true);
    // Gives the turn time to become steady, so that the next second measures the rate and not the
    // entry.
    RunSeconds(3);
    const float heading = player.GetTransform().Euler().y;
    RunSeconds(1);
    // DeltaAngle keeps the result right when the heading passes from 360 to 0.
    EXPECT_NEAR(DeltaAngle(heading, player.GetTransform().Euler().y), 50, 4);
    EXPECT_LT(player.Fighters->GetTransform().Right().y, -0.9f) << "the right wing is down";
    EXPECT_NEAR(player.PlayerCamera->GetTransform().Right().y, 0, 0.02) << "the horizon is level";

    InputFeed::Set(Key::Right, false);
    // The nose goes down first to leave room for the pull-up, which would otherwise soon reach the
    // slope limit.
    InputFeed::Set(Key::Up, true);
    RunSeconds(1.5);
    ASSERT_LT(Slope(), -0.4f) << "the stick forward lowers the nose";
    InputFeed::Set(Key::Up, false);
    InputFeed::Set(Key::Down, true);
    RunSeconds(0.6);
    const float pitch = player.GetTransform().Euler().x;
    RunSeconds(0.2);
    // The later pitch comes first because raising the nose lowers the Euler angle. A change of 10
    // degrees in 0.2 seconds makes 50 a second.
    EXPECT_NEAR(DeltaAngle(player.GetTransform().Euler().x, pitch) / 0.2f, 50, 7);
}

TEST(Flight, ClimbStopsAtTheSlopeLimitAndFlattensAboveTheCeiling) {
    const Player& player = TakeOff();
    InputFeed::Set(Key::Down, true);
    RunSeconds(8);
    EXPECT_NEAR(Slope(), player.MaxSlope, 0.02);
    // Being near the limit is not enough; the slope must not exceed it either.
    EXPECT_LE(Slope(), player.MaxSlope);

    InputFeed::Set(Key::Down, false);
    // A ceiling 10 below the fighter puts it above the limit at once, and it has to level off with
    // no key held.
    LevelManager::Me->MaxAltitude = player.Position().y - 10;
    RunSeconds(3);
    EXPECT_NEAR(Slope(), 0, 0.02);
}

TEST(FlightInput, FollowsTheChosenMethodOnly) {
    TakeOff();
    // Waits until the smoothed input has settled, then rounds to tenths so that the results can be
    // compared exactly.
    const auto settle = [] {
        RunSeconds(1.5);
        return glm::round(Vec2(InputControls::RollAmount, InputControls::PitchAmount) * 10.0f) / 10.0f;
    };
    InputControls::Me->KeyboardScale = InputControls::Me->AccScale = 1;
    InputFeed::SetStick({1, 1});
    InputFeed::Set(Key::Right, true);
    EXPECT_EQ(settle(), Vec2(-1, -0.5f)) << "the two sideways axes add up to no more than full stick";

    const Quat rest = AngleAxis(40, WorldRight);
    InputFeed::SetAcceleration(rest * WorldForward);
    // The tilted pose has to arrive before Initialize, which takes the current pose as neutral.
    RunFrames();
    Settings::SetInt("InputMethod", static_cast<int>(InputControls::INPUT_METHOD::Acceleration));
    InputControls::Initialize();
    EXPECT_EQ(settle(), Vec2(0)) << "the pose at calibration is neutral, and the stick no longer counts";
    InputFeed::SetAcceleration(AngleAxis(40 + 22.5f, WorldRight) * WorldForward);
    EXPECT_EQ(settle(), Vec2(0, -0.5f));
    // The sideways tilt is applied within the rest pose, so it must come out as pure roll with no
    // pitch.
    InputFeed::SetAcceleration(rest * AngleAxis(22.5f, WorldUp) * WorldForward);
    EXPECT_EQ(settle(), Vec2(0.5f, 0));

    InputControls::TurretButtonDown = true;
    // The device is still tilted and the button still down, yet the end of the mission has to
    // cancel both.
    MissionManager::Me->EndMission(END_REASON::ToHangar, END_CAM::FarCamera, 0);
    EXPECT_EQ(settle(), Vec2(0));
    EXPECT_FALSE(InputControls::TurretButtonDown);
}

TEST(PlayerCameras, KeepTheClosingFlightClearOfTheHills) {
    StartMission({.RealLevel = true, .EmptySky = true});
    Player& player = *Player::Me;
    const LevelManager& level = *LevelManager::Me;
    // A foot of a slope, where the closing flight's first eye, ahead and to the right, would be inside the hill.
    const Vec3 firstEye(15, 6, 18);
    Vec3 foot(0);
    // Walks a grid with steps of 40 and keeps the point where the ground rises most between the
    // fighter and the place of the first eye.
    float steepest = 0;
    for (float x = -800; x <= 800; x += 40)
        for (float z = -800; z <= 800; z += 40) {
            const Vec3 point(x, 0, z);
            const float climb = level.GroundY(point + firstEye) - level.GroundY(point);
            if (climb > steepest) steepest = climb, foot = point;
        }
    // The fighter is set 2 above the foot and the eye 6 above that, 8 in all. A rise of over 16
    // therefore puts the eye more than 8 inside the hill, so the test cannot pass on gentle
    // ground.
    ASSERT_GT(steepest, firstEye.y + 10) << "the level has no slope steep enough";
    foot.y = level.GroundY(foot) + 2;
    player.GetTransform().SetPosition(foot);
    // Keeps the jump to the new place from being blended with the old position.
    player.GetTransform().SkipInterpolation();

    MissionManager::Me->EndMission(END_REASON::ToHangar, END_CAM::FarCamera, 0);
    const auto height = [&](const Transform& transform) {
        return transform.Position().y - level.GroundY(transform.Position());
    };
    float eye = 1e9f, fighter = 1e9f;
    // Until the flight begins, the fighter is shown where it was when the mission ended.
    RunSeconds(0.2);
    // Looks at every frame and keeps the lowest heights, since a short dip into the ground would
    // slip between wider samples.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        RunFrames();
        eye = std::min(eye, height(player.PlayerCamera->GetTransform()));
        fighter = std::min(fighter, height(player.Fighters->GetTransform()));
    }
    EXPECT_GT(eye, 3);
    EXPECT_GT(fighter, 4) << "it flies up the slope, not through it";
}

TEST(LockOn, TakesOnlyLiveEnemiesInTheConeAndInRangeAndPrefersFighters) {
    const Player& player = Hover();
    // Each of these three fails one condition only: the first is a degree outside the cone, the
    // second just out of range, the third on the player's own side.
    AIAirForce& wide = SpawnDecoy(OffNose(player.LockAngleMin + 1, 100));
    SpawnDecoy(OffNose(0, player.MyWeapons->LockRange + 1));
    SpawnDecoy(OffNose(0, 50), MissionManager::HomeTeam);
    RunSeconds(0.2);
    EXPECT_EQ(player.LockedEnemy, nullptr);
    EXPECT_EQ(player.CandidatedEnemyTrans, &wide.GetTransform()) << "the arrow still has something to point at";

    // The tank is nearer and dead ahead, while the fighter is at the very edge of the cone, and
    // the fighter must still win.
    AIGroundForce& tank = SpawnGroundDecoy(OffNose(0, 60));
    AIAirForce& fighter = SpawnDecoy(OffNose(player.LockAngleMin - 1, 100));
    RunSeconds(player.LockDuration + 0.1f);
    EXPECT_EQ(player.LockedEnemy, &fighter);
    EXPECT_EQ(player.LockPercent, 1);

    fighter.GetTransform().SetPosition(OffNose(player.LockAngleMax + 2, 100));
    // The tank is in full view, but it cannot be taken until the lost fighter's lock has run down.
    RunSeconds(0.3);
    EXPECT_EQ(player.LockedEnemy, nullptr) << "the old lock has to fade first";
    EXPECT_EQ(fighter.LockTimePassed, 0);
    RunSeconds(6);
    EXPECT_EQ(player.LockedEnemy, &tank);
    EXPECT_LT(player.DFCPercent, 0.01) << "a ground unit is not chased";
}

TEST(LockOn, HoldsWithoutRisingBetweenTheChaseConeAndTheOuterCone) {
    const Player& player = Hover();
    AIAirForce& fighter = SpawnDecoy(OffNose(0, 100));
    RunSeconds(0.2);
    fighter.GetTransform().SetPosition(OffNose(player.LockAngleMax - 2, 100));
    RunSeconds(5);
    EXPECT_EQ(player.LockedEnemy, &fighter);
    // Five seconds pass, yet the lock time stays at the value of a complete lock and does not
    // climb on toward a chase.
    EXPECT_NEAR(fighter.LockTimePassed, player.LockDuration, 0.03);
}

TEST(ChaseAssist, TurnsTowardTheTargetAndClosesIn) {
    const Player& player = TakeOff();
    AIAirForce& target = SpawnDecoy(FromPlayer({15, 10, 140}));
    // With the same heading and speed as the player and no turning of its own, the target keeps
    // its distance unless the assist closes it.
    target.GetTransform().SetRotation(player.GetTransform().Rotation());
    target.MyFighter->NormalSpeed = player.MyFighter->NormalSpeed;
    target.MyFighter->SatRotationSpeed = target.pitchAdj.y = 0;
    // The lock has to be complete before the chase starts to count, so both durations are added,
    // with a margin to reach full strength.
    RunSeconds(player.LockDuration + player.DFCStartDuration + 1.5f);
    EXPECT_EQ(player.DFCPercent, 1);
    EXPECT_GT(player.Speed, player.MyFighter->NormalSpeed * 1.3f);

    RunSeconds(25);
    const Vec3 toTarget = target.Position() - player.Position();
    EXPECT_LT(Angle(toTarget, player.GetTransform().Forward()), 2);
    // The chase ends at a set distance behind the target rather than running into it.
    EXPECT_NEAR(Length(toTarget), player.DFCMinDist, 5);
}

TEST(EvasiveRoll, NeedsFullEnergyDropsTheLockAndEndsLevel) {
    Player& player = Hover();
    PlayerFighters& holder = *player.Fighters;
    AIAirForce& enemy = SpawnDecoy(OffNose(0, 140));
    RunSeconds(1);
    // Just under the threshold: 0.98 is refused and 0.99 counts as full, so the energy need not be
    // exactly 1.
    MissionManager::Energy = 0.98f;
    holder.ManouverRoll(1);
    EXPECT_EQ(holder.Evading, 0);

    MissionManager::Energy = 0.99f;
    // Launched before the roll, so the untouched hit points at the end show that the roll got rid
    // of it.
    enemy.LaunchPrimMissile(&player);
    holder.ManouverRoll(1);
    EXPECT_EQ(MissionManager::Energy, 0);
    EXPECT_EQ(player.LockedEnemy, nullptr);
    RunSeconds(holder.EvadeTime / 2);
    // Half the roll's time has the model upside down, and it must return to exactly zero, not
    // merely near it.
    EXPECT_NEAR(player.MyFighter->FighterModel->LocalEuler().z, 180, 20);
    EXPECT_LT(InputControls::RollAmount, -0.3f) << "the fighter turns into its roll";
    RunSeconds(8);
    EXPECT_EQ(holder.Evading, 0);
    EXPECT_EQ(player.MyFighter->FighterModel->LocalEuler().z, 0);
    EXPECT_EQ(player.Hitpoint, player.MyProps.MaxHitpoint) << "the missile was shaken off";
}

TEST(PlayerCameras, RememberTheChosenViewForTheNextMission) {
    Player& player = TakeOff();
    EXPECT_EQ(Player::CamView(), View::ThirdPerson);
    EXPECT_EQ(player.PlayerCamera->LensShift, player.ChaseLensShift);
    Player::SetCamView(View::Cockpit);
    EXPECT_TRUE(player.CockpitPlane->IsActive());
    EXPECT_EQ(player.PlayerCamera->LensShift, 0) << "the cockpit's sight stays in the middle";
    EXPECT_FALSE(player.FighterCamera->IsActive());
    MissionManager::Me->EndMission(END_REASON::ToHangar, END_CAM::FarCamera, 0);
    RunSeconds(2);
    // The closing camera is in use, but the tag still holds the cockpit. Only a view the player
    // chose may be remembered, which the next take-off confirms.
    EXPECT_EQ(Player::CamView(), View::FarCamera);
    EXPECT_EQ(TarvikAnalytics::GetTag("CamView", 0), 2);

    EnterMission(MissionManager::EndlessOperation, 0);
    EXPECT_EQ(player.Fighters->GetTransform().LocalPosition(), Vec3(0)) << "the closing flight is undone";
    MissionManager::Me->EndMission(END_REASON::ToHangar, END_CAM::FarCamera, 0);
    RunSeconds(2);

    TakeOff(1);
    EXPECT_EQ(Player::CamView(), View::Cockpit);
    EXPECT_TRUE(player.PlayerCamera->IsRunning()) << "it has moved to the new fighter";

    InputControls::TurretButtonDown = true;
    InputControls::UserAccBrake = 1;
    RunSeconds(3);
    // Firing at full throttle widens the cockpit's view by 8%.
    EXPECT_NEAR(player.PlayerCamera->FieldOfView, 1.08f * player.NormalCockpitFOV, 0.1);
}

TEST(PlayerRigs, EveryFighterFliesAndItsSwingWingsStayInTheirRange) {
    Player& player = TakeOff();
    // Only the fighter's index changes from turn to turn; everything else comes from the profile.
    SharedPlayerData entry = SharedPlayerData::FromProfile();
    int swingWings = 0;
    for (entry.fighter = 0; entry.fighter < std::ssize(player.Fighters->Fighters); ++entry.fighter) {
        // Swaps the fighter within the running mission, so the rig before it has to be put away
        // each time.
        player.ResetFromDataBase(entry, {300, 100, 0});
        const PlayerFighter& rig = *player.MyFighter;
        ASSERT_FALSE(rig.PrimMissiles.empty() || rig.SecMissiles.empty()) << entry.fighter;
        InputControls::UserAccBrake = -1;
        // Wings need time to swing to their position for slow flight; rigs without them move on
        // almost at once.
        RunSeconds(rig.WingR ? 3 : 0.1);
        if (!rig.WingR) continue;
        ++swingWings;
        // An angle of -35 may be reported as 325, which DeltaAngle evens out.
        EXPECT_NEAR(DeltaAngle(0, rig.WingR->LocalEuler().y), -35, 1);
        EXPECT_NEAR(rig.WingL->LocalEuler().y, 125, 1);
    }
    // Without this the wing checks could all be skipped unnoticed.
    EXPECT_GT(swingWings, 0);
    // After all the swaps only the last fighter may still be showing.
    EXPECT_EQ(std::ranges::count_if(player.Fighters->GetObject().Children(), &Object::IsActive), 1);
}

}  // namespace
