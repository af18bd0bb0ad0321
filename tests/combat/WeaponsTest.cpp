/*
 * Plays short simulated missions and measures what guns, missiles, flares and support calls do to
 * the units in them. The fixture starts a mission without other aircraft and keeps the player and
 * its weapons; a test then places decoys, holds an input flag or launches a missile directly, and
 * lets simulated time run. Results are read back as lost hitpoints, remaining ammunition, score
 * and missiles still in the air. Input flags, the time scale and the ammunition are shared state,
 * so a flag set by hand stays pressed through later RunSeconds calls, whereas Press releases it.
 */
#include <gtest/gtest.h>

#include "combat/AIFighter.h"
#include "combat/AbstractMissile.h"
#include "combat/InputControls.h"
#include "combat/PlayerFighter.h"
#include "combat/PlayerFighters.h"
#include "combat/PlayerWeapons.h"
#include "combat/TurretBullet.h"
#include "data/CommonDB.h"
#include "data/WeaponSlots.h"
#include "game/Layers.h"
#include "support/Frames.h"
#include "support/Mission.h"

namespace {

class Weapons : public testing::Test {
protected:
    void SetUp() override {
        StartMission({.EmptySky = true});
        player = Player::Me;
        weapons = PlayerWeapons::Me;
    }

    // The button stays down for 0.05 simulated seconds so that the running mission can see it. It
    // is released before returning, or a later RunSeconds would fire again.
    static void Press(bool& button) {
        button = true;
        RunSeconds(0.05);
        button = false;
    }

    static float DamageOf(int weapon) { return CommonDB::Missiles[weapon].Damage; }
    // Measured from the maximum, so it equals the damage taken only while the unit started at full
    // hitpoints. Tests that set Hitpoint by hand compare that value directly.
    static float Lost(const Instrument& unit) { return unit.MyProps.MaxHitpoint - unit.Hitpoint; }
    static size_t MissilesInTheAir() { return World::FindWithTag(AbstractMissile::Tag).size(); }

    Player* player = nullptr;
    PlayerWeapons* weapons = nullptr;
};

TEST_F(Weapons, TheGunFiresItsLastRoundsAtEnemiesOnlyAndScoresEachHit) {
    // The ally stands at 40 and the enemy at 100 on the same line of fire, so the rounds meet the
    // ally first and must leave it unharmed.
    const AIAirForce& ally = SpawnDecoy(FromPlayer({0, 0, 40}), MissionManager::HomeTeam);
    const AIAirForce& enemy = SpawnDecoy(FromPlayer({0, 0, 100}));
    const float damage = DamageOf(Player::Slot1UID);
    AmmoOf(Player::Slot1UID) = 3;
    InputControls::TurretButtonDown = true;
    // Long enough for one round of the three: the count drops to 2 while the muzzle effect is
    // running.
    RunSeconds(0.05);
    EXPECT_EQ(AmmoOf(Player::Slot1UID), 2);
    EXPECT_TRUE(weapons->TurretMuzzleEffect->IsActive());

    // The trigger is still held, so the other two rounds leave and the gun runs dry under fire.
    RunSeconds(2);
    EXPECT_EQ(AmmoOf(Player::Slot1UID), 0);
    EXPECT_FALSE(weapons->TurretMuzzleEffect->IsActive());
    EXPECT_EQ(weapons->TurretTimer, 0) << "an empty gun does not reload";
    EXPECT_EQ(Lost(ally), 0);
    EXPECT_EQ(Lost(enemy), 3 * damage);
    // The score is rounded up for each hit, not for the sum: a product of 2.5 gives 3 * 3 = 9
    // points, while rounding the total of 7.5 would give 8.
    EXPECT_EQ(MissionManager::MissionScore, 3 * CeilToInt(CommonDB::ScorePerDamage * damage));
}

TEST_F(Weapons, TheGunIsTrueAgainAfterAClosingFlightAndAfterADeathInATurn) {
    const Vec3 mounted = weapons->Turret->LocalPosition();
    // Restarts the mission but goes on using the player and weapons taken in SetUp, so it relies
    // on both outliving a restart. The turret has to be back at its first position and aligned
    // with the player's nose.
    const auto flyAgain = [&] {
        StartMission({.EmptySky = true});
        EXPECT_LT(Distance(weapons->Turret->LocalPosition(), mounted), 0.01f);
        EXPECT_LT(Angle(weapons->Turret->Forward(), player->GetTransform().Forward()), 0.1f);
    };
    Transform& holder = player->Fighters->GetTransform();

    MissionManager::Me->EndMission(END_REASON::ToHangar, END_CAM::FarCamera, 0);
    RunSeconds(4);
    // Without this the next check could pass for nothing: the closing flight must really have
    // carried the holder more than 10 away.
    ASSERT_GT(Length(holder.LocalPosition()), 10);
    flyAgain();

    // Tilts the holder as in a banked turn, so that the death leaves it rotated as well as the
    // earlier flight left it displaced.
    holder.SetLocalEuler({-10, 0, 60});
    player->Kill(nullptr, nullptr, Instrument::NoWeapon);
    RunSeconds(4);
    flyAgain();
}

TEST_F(Weapons, AShotHitsOnceHoweverManyStepsAFrameHolds) {
    // Both targets stand at the same point. The two losses are added up below, so a round that hit
    // both, or one of them twice, would show as more than one damage.
    const AIAirForce& enemy = SpawnDecoy(FromPlayer({0, 0, 60}));
    const AIGroundForce& ship = SpawnGroundDecoy(FromPlayer({0, 0, 60}), 3);
    // Scaled time makes one frame cover many simulation steps, which gives a single round many
    // chances to be counted again.
    Time::Scale = 15;
    AmmoOf(Player::Slot1UID) = 1;
    InputControls::TurretButtonDown = true;
    RunFrames(10);
    EXPECT_EQ(Lost(enemy) + Lost(ship), DamageOf(Player::Slot1UID));
}

TEST_F(Weapons, AnAIRoundHitsOnlyItsGoalOrAGroundUnitInItsWay) {
    AIAirForce& shooter = SpawnDecoy({0, 200, 0});
    AIAirForce& between = SpawnDecoy({0, 200, 30}, MissionManager::HomeTeam);
    AIAirForce& goal = SpawnDecoy({0, 200, 60}, MissionManager::HomeTeam);
    // The unit at 30 is on the same team as the goal at 60 and lies directly in the line of fire,
    // yet only the chosen goal may lose hitpoints.
    shooter.Shoot(&goal, 1);
    RunSeconds(1);
    EXPECT_EQ(Lost(between), 0);
    EXPECT_EQ(Lost(goal), DamageOf(0));

    const AIGroundForce& ship = SpawnGroundDecoy({0, 0, 60}, 3);
    shooter.GetTransform().SetPosition({0, 1.5f, 0});
    shooter.GetTransform().SetRotation(NoRotation);
    // With no goal at all the round flies straight ahead from a height of 1.5 and still damages
    // the ship in its path. The score stays 0 after both shots, since neither was the player's.
    shooter.Shoot(nullptr, 1);
    RunSeconds(1);
    EXPECT_EQ(Lost(ship), DamageOf(0));
    EXPECT_EQ(MissionManager::MissionScore, 0);
}

TEST_F(Weapons, AMissileIsGuidedOnlyAfterTheLockIsComplete) {
    // Placed 25 to the side, so a missile that flies straight on misses it and a hit proves
    // guidance.
    const AIAirForce& enemy = SpawnDecoy(FromPlayer({25, 0, 140}));
    RunSeconds(0.2);
    // The enemy is already the chosen target here, but the lock has not completed. The first
    // missile therefore leaves without a goal.
    ASSERT_EQ(player->LockedEnemy, &enemy);
    Press(InputControls::PrimMissleButtonDown);
    EXPECT_EQ(MissilesInTheAir(), 1u);
    EXPECT_TRUE(AbstractMissile::HomingOn(enemy).empty());

    // Waits out the reload and gives the lock time to complete. Of the two missiles launched, the
    // total loss of one damage below belongs to the second.
    RunSeconds(weapons->PrimInterval);
    Press(InputControls::PrimMissleButtonDown);
    EXPECT_EQ(AbstractMissile::HomingOn(enemy).size(), 1u);
    RunSeconds(8);
    EXPECT_EQ(Lost(enemy), DamageOf(Player::Slot2UID));
    EXPECT_EQ(MissilesInTheAir(), 0u);
}

// A missile is tested on every tenth step only, so a fast one could pass through its goal between two tests.
TEST_F(Weapons, EveryMissileHitsHeadOnAtTheHighestSpeeds) {
    const float fastest = CommonDB::Fighters.back().Speed * AbstractFighter::SpeedPerRating;
    AIAirForce& enemy = SpawnDecoy(Vec3(0));
    enemy.MyFighter->NormalSpeed = fastest * 1.2f;
    // Without turning or pitching the enemy holds its course, so each pass stays head-on.
    enemy.MyFighter->SatRotationSpeed = enemy.pitchAdj.y = 0;
    player->SetEnabled(false);
    player->Speed = fastest * player->MaxSpeedMltplyr;
    for (int weapon = SingleMissiles.First; weapon <= SpecialMissiles.Last; ++weapon) {
        // Eight starts from 200 to 228 shift the meeting point in relation to the tested steps; a
        // single distance might hit by luck.
        for (float distance = 200; distance < 232; distance += 4) {
            // Restored before each shot, high enough that hits don't add up or kill the enemy
            // before the last weapon has been tried.
            enemy.Hitpoint = 1e5f;
            enemy.GetTransform().SetPosition({0, 200, 0});
            weapons->PrimMissile.Clone({0, 200, distance}, AngleAxis(180, WorldUp))
                .FireMissile(*player, &enemy, weapon);
            ASSERT_TRUE(RunUntil([] { return MissilesInTheAir() == 0; }));
            EXPECT_EQ(enemy.Hitpoint, 1e5f - DamageOf(weapon)) << "weapon " << weapon << " from " << distance;
        }
    }
}

TEST_F(Weapons, AMissileLosesAGoalBehindItAndEndsAtTheGround) {
    AIAirForce& enemy = SpawnDecoy({0, 100, 0});
    // Starts 40 beyond the enemy and points away from it, so the goal lies behind from the first
    // moment. The handle compares equal to null once the missile is gone, which the end of the
    // test relies on.
    const Handle<AbstractMissile> missile = weapons->PrimMissile.Clone({0, 30, 40}, FromEuler({30, 0, 0}));
    missile->FireMissile(*player, &enemy, 5);
    RunSeconds(0.6);
    EXPECT_EQ(missile->GoalBody, nullptr);
    // Together with the 0.6 seconds before, this ends 1.4 seconds short of the missile's lifetime.
    // Its disappearance must therefore come from the ground, not from old age.
    RunSeconds(missile->Lifetime - 2);
    EXPECT_EQ(missile, nullptr);
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(Weapons, AMissileBuildsOneModelThatIgnitionMovesIntoTheWorld) {
    const Handle<AbstractMissile> missile = weapons->PrimMissile.Clone({0, 200, 0});
    missile->FireMissile(*player, nullptr, 5);
    // Runs just past ignition, where the model changes from its carried state to its flying one.
    RunSeconds(missile->OnlineDuration + 0.1);
    ASSERT_TRUE(missile->IsOnline);
    // Counting by name catches a second copy left behind, which a check of the first match would
    // overlook.
    int models = 0;
    for (const Object* child : missile->GetObject().Children())
        if (child->Name == "Missile5") {
            ++models;
            EXPECT_TRUE(child->IsActive());
            EXPECT_EQ(child->Layer, Layers::World);
        }
    EXPECT_EQ(models, 1);
}

TEST_F(Weapons, AMissileOutlivesItsShooterAndItsGoal) {
    AIAirForce& shooter = SpawnDecoy(FromPlayer({0, 0, 120}));
    AIAirForce& ally = SpawnDecoy(FromPlayer({0, 90, 0}), MissionManager::HomeTeam);
    // One hitpoint lets a single hit decide whether the missile still worked after its shooter was
    // destroyed.
    player->Hitpoint = 1;
    shooter.LaunchPrimMissile(&ally);
    shooter.MyProps.MissileID = 5;
    shooter.LaunchPrimMissile(player);
    // Both objects go while the missiles fly: one missile loses its goal and shooter, the other
    // just its shooter. The run must go on, and the second one must still reach the player.
    shooter.GetObject().Destroy();
    ally.GetObject().Destroy();
    EXPECT_TRUE(RunUntil([&] { return player->IsDead; }, 6));
}

TEST_F(Weapons, ASalvoSharesWhatIsLeftAmongTheEnemiesInSight) {
    // Keeps the player in place, so the distances given to FromPlayer hold while the salvo reloads
    // and flies.
    player->MyFighter->Acceleration = player->Speed = 0;
    Press(InputControls::SecMissleButtonDown);
    RunSeconds(weapons->SecInterval);
    EXPECT_EQ(MissilesInTheAir(), 0u) << "it needs a full reload after a spawn";

    AIAirForce* inSight[] = {&SpawnDecoy(FromPlayer({-30, 0, 130})), &SpawnDecoy(FromPlayer({30, 0, 130}))};
    const AIAirForce& behind = SpawnDecoy(FromPlayer({0, 0, -60}));
    AIAirForce& tooFar = SpawnDecoy(FromPlayer({0, 0, weapons->LockRange + 10}));
    // The sight flag is forced on for the distant enemy too, so only its range, 10 beyond
    // LockRange, can rule it out. The one behind keeps its flag as it is.
    inSight[0]->IsInsight = inSight[1]->IsInsight = tooFar.IsInsight = true;
    // Three missiles for two enemies do not divide evenly: the first gets one and the second gets
    // two, as the losses below show.
    AmmoOf(Player::Slot3UID) = 3;
    Press(InputControls::SecMissleButtonDown);
    RunSeconds(1.2);
    EXPECT_GT(PlayerWeapons::SecCamEffPercent, 0.5f);
    EXPECT_GT(inSight[0]->SecLockTimePassed, 0);

    RunSeconds(7);
    EXPECT_EQ(AmmoOf(Player::Slot3UID), 0);
    EXPECT_EQ(Lost(*inSight[0]), DamageOf(Player::Slot3UID));
    EXPECT_EQ(Lost(*inSight[1]), 2 * DamageOf(Player::Slot3UID));
    EXPECT_EQ(Lost(behind) + Lost(tooFar), 0);
    EXPECT_EQ(PlayerWeapons::SecCamEffPercent, 0);
}

TEST_F(Weapons, ThePlayersFlaresClearEveryMissileButAnAIsOnlyTheNearOnes) {
    AIAirForce& enemy = SpawnDecoy(FromPlayer({0, 0, 140}));
    enemy.MyProps.MissileID = 5;
    enemy.LaunchPrimMissile(player);
    enemy.LaunchPrimMissile(player);
    RunSeconds(0.5);
    const int flares = AmmoOf(GameManager::AntiMissileID);
    Press(InputControls::AntiMissile);
    // Two missiles were homing on the player, and one flare charge must shake off both.
    EXPECT_TRUE(AbstractMissile::HomingOn(*player).empty());
    EXPECT_EQ(AmmoOf(GameManager::AntiMissileID), flares - 1);
    enemy.LaunchPrimMissile(player);
    RunSeconds(6);
    EXPECT_EQ(Lost(*player), DamageOf(5)) << "only the missile launched after the flares";

    // One missile on each side of the limit: after the AI's flares a single one still homes on it,
    // so their reach ends between 14 and 16.
    for (const float distance : {14.0f, 16.0f})
        weapons->PrimMissile.Clone(enemy.Position() + WorldUp * distance).FireMissile(*player, &enemy, 5);
    enemy.LaunchFlares(false);
    EXPECT_EQ(AbstractMissile::HomingOn(enemy).size(), 1u);
}

TEST_F(Weapons, SupportCallsStopAtThreeAndCostNothingWhenThePoolIsFull) {
    // Bound to the stock itself after setting it to 10, so the checks below read the live count.
    int& stock = AmmoOf(GameManager::SupportID) = 10;
    InputControls::CallSupport = true;
    // Five intervals would allow five calls, but the held button must stop at three supports and
    // spend just three of the stock.
    RunSeconds(weapons->SupportInterval * 5);
    EXPECT_EQ(MissionManager::RemainingSupports(), 3);
    EXPECT_EQ(stock, 7);

    MissionManager::Me->AIAirForces[0]->Kill(nullptr, nullptr, Instrument::NoWeapon);
    // Two supports remain after the kill, so this many decoys fill the pool to MaxAIAirCount. The
    // limit of three would now allow another call, and only the full pool prevents it.
    for (int i = 0; i < GameManager::MaxAIAirCount - 2; ++i) SpawnDecoy({0, 5000, 0});
    RunSeconds(1);
    EXPECT_EQ(stock, 7);

    // Frees one place while the button is still held, so the waiting call goes through and takes
    // the stock from 7 to 6.
    MissionManager::Me->AIAirForces[9]->Kill(nullptr, nullptr, Instrument::NoWeapon);
    RunSeconds(weapons->SupportInterval);
    EXPECT_EQ(stock, 6);
}

}  // namespace
