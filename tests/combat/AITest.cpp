/*
 * Checks how computer-flown fighters and ground units choose goals, shoot, evade, take damage and
 * disappear, and how a remote fighter obeys its reports. Each test starts a mission whose player
 * is held in place, so positions given relative to him stay true while time runs. Units are
 * spawned around him, some fields are pinned to rule out unwanted movement, and the outcome is
 * read from modes, goals and hit points. Handles are used where a unit is expected to vanish, as
 * they compare equal to null afterwards.
 */
#include <gtest/gtest.h>

#include "combat/AIFighter.h"
#include "combat/AIGroundSkin.h"
#include "combat/AbstractMissile.h"
#include "combat/PlayerFighter.h"
#include "combat/PlayerWeapons.h"
#include "combat/SupportPosition.h"
#include "combat/UnitProps.h"
#include "data/CommonDB.h"
#include "game/level/LevelManager.h"
#include "support/Frames.h"
#include "support/Mission.h"

namespace {

/// The player hangs still at (300, about 100, 0) and looks along -x.
class AI : public testing::Test {
protected:
    // The mission has to start first, as it provides Player::Me. His speed and acceleration are
    // both zeroed, or he would drift away from the measured positions.
    void SetUp() override {
        StartMission({.EmptySky = true});
        player = Player::Me;
        player->MyFighter->Acceleration = player->Speed = 0;
        player->Hitpoint = PlentyOfHealth;
    }

    // Adds a fighter to the enemy team with no mode chosen yet, so its first mode is its own
    // decision. The reference holds only as long as the fighter exists.
    static AIAirForce& Spawn(Vec3 position, const InstrumentProps& props, PILOT mode = PILOT::AI) {
        auto pilot = std::make_shared<Pilot>("Enemy", "enemy", MissionManager::EnemyTeam, mode, AI_MODE::None);
        return *MissionManager::Me->SpawnAIAirForce(pilot, position, props);
    }

    // Far more than a test takes away, yet small enough for a float to keep whole points of damage
    // exact, which the equality checks need.
    static constexpr float PlentyOfHealth = 1e5f;
    Player* player = nullptr;
};

TEST_F(AI, EngagesAndPatrolsInTurnAndFleesWhileLocked) {
    // The player is at x = 300 and looks along -x, so 400 behind him is x = 700, and turning
    // toward him means a forward x near -1.
    AIAirForce& enemy = Spawn(FromPlayer({0, 0, -400}), {.MaxHitpoint = 100, .PatrolDur = 4, .EngaugeDur = 6});
    RunSeconds(5.8);
    EXPECT_EQ(enemy.MyPilot->AIMode, AI_MODE::Engauging);
    EXPECT_EQ(enemy.GoalPos, player->Position());
    EXPECT_LT(enemy.GetTransform().Forward().x, -0.8f) << "it has turned toward him";
    // That makes 6.2 seconds, just past the 6 of the attack, so the patrol has begun.
    RunSeconds(0.4);
    EXPECT_EQ(enemy.MyPilot->AIMode, AI_MODE::Patroling);
    EXPECT_NE(enemy.GoalPos, player->Position());

    // Almost stopped, it stays in front of the player long enough to be locked.
    enemy.MyFighter->NormalSpeed = enemy.Speed = 1;
    enemy.GetTransform().SetPosition(FromPlayer({0, 0, 100}));
    // The patrol began at 6 and lasts 4 seconds. At 6.2 + 4.2 = 10.4 an attack would be due, but
    // the lock sends the fighter on another leg.
    RunSeconds(4.2);
    ASSERT_EQ(player->LockedEnemy, &enemy);
    EXPECT_EQ(enemy.MyPilot->AIMode, AI_MODE::Patroling) << "another leg, in place of the attack that was due";
    // Behind the player it cannot stay locked, so the attack follows once this leg has run out
    // too.
    enemy.GetTransform().SetPosition(FromPlayer({0, 0, -100}));
    RunSeconds(4);
    EXPECT_EQ(enemy.MyPilot->AIMode, AI_MODE::Engauging);
}

TEST_F(AI, KeepsItsGoalInsideTheAreaAndOffTheGround) {
    const AIAirForce& enemy = Spawn({0, 100, 0}, {.MaxHitpoint = 100, .EngaugeDur = 30});
    player->GetTransform().SetPosition({1200, 20, -1100});
    RunSeconds(0.1);
    // The goal is the player's position brought within bounds: x from 1200 to 1000, z from -1100
    // to -1000, and y raised from 20 to 40.
    EXPECT_EQ(enemy.GoalPos, Vec3(1000, 40, -1000));
}

TEST_F(AI, FiresBurstsAndMissilesAtWhatIsInFrontAndAtAlliesFirst) {
    InstrumentProps props = UnitProps::OfEndlessFighter(0, 0);
    props.CanEvade = false;
    // What one attack should cost within the 4.5 seconds allowed: five turret hits and one
    // missile.
    const float oneOfEach = 5 * CommonDB::Missiles[props.TurretID].Damage + CommonDB::Missiles[props.MissileID].Damage;
    // Puts a fighter that can neither move nor turn at the offset, so the offset alone decides
    // whether its target is ahead and in range. The exchange reads the player's remaining health
    // and restores it in one step, so each call measures only its own damage.
    const auto attackFrom = [&](Vec3 offset) {
        AIAirForce& enemy = Spawn(player->Position() + offset, props);
        enemy.MyFighter->NormalSpeed = enemy.MyFighter->SatRotationSpeed = 0;
        RunSeconds(4.5);
        enemy.GetObject().Destroy();
        return PlentyOfHealth - std::exchange(player->Hitpoint, PlentyOfHealth);
    };
    EXPECT_EQ(attackFrom({0, 0, -60}), oneOfEach);
    EXPECT_EQ(attackFrom({0, 0, 60}), 0) << "he is behind it";
    EXPECT_EQ(attackFrom({0, 0, -props.MslRange - 5}), 0);

    // The ally stands only 10 to the side of the player and takes the whole attack in his stead.
    const AIAirForce& ally = SpawnDecoy(player->Position() + Vec3(10, 0, 0), MissionManager::HomeTeam);
    EXPECT_EQ(attackFrom({0, 0, -60}), 0);
    EXPECT_EQ(ally.Hitpoint, ally.MyProps.MaxHitpoint - oneOfEach);
}

TEST_F(AI, ARollShakesOffMissilesAndBreaksTheLockHalfwayThrough) {
    AIAirForce& enemy = SpawnDecoy(FromPlayer({0, 0, 140}));
    enemy.Evade();
    EXPECT_EQ(enemy.Evading, 0) << "it is not locked yet";
    RunSeconds(player->LockDuration + 0.1f);
    // Gives the roll a missile to shake off. Without one in flight, the empty list below would
    // prove nothing.
    PlayerWeapons::Me->PrimMissile.Clone(player->Position()).FireMissile(*player, &enemy, 5);

    enemy.Evade();
    EXPECT_TRUE(AbstractMissile::HomingOn(enemy).empty());
    // Missiles let go at once but the lock does not: it still holds at 35% of the roll and is gone
    // at 50%.
    RunSeconds(enemy.EvadeDuration * 0.35f);
    EXPECT_EQ(player->LockedEnemy, &enemy);
    RunSeconds(enemy.EvadeDuration * 0.15f);
    EXPECT_EQ(player->LockedEnemy, nullptr);

    RunSeconds(3);
    ASSERT_EQ(player->LockedEnemy, &enemy);
    enemy.Evade();
    EXPECT_EQ(enemy.Evading, 0) << "its energy is spent";
}

TEST_F(AI, AlliesHoldFormationSlotsAndOneWithoutKeepsItsGoal) {
    std::vector<AIAirForce*> allies;
    // Runs one past the number of slots on purpose, so the last ally finds none free.
    for (size_t i = 0; i <= player->SupportPositions.size(); ++i) {
        allies.push_back(&SpawnDecoy({0, 100, 0}, MissionManager::HomeTeam));
        // Puts the next change of mode out of reach, so that a goal which moves can only have been
        // moved by the formation.
        allies[i]->ChangeStateTime = Time::Now() + 100;
        allies[i]->GoalPos = {5, 60, 5};
    }
    RunSeconds(0.1);
    const Transform& slot = player->SupportPositions[0]->GetTransform();
    // An ally aims 50 ahead of its slot, not at the slot itself.
    EXPECT_LT(Distance(allies[0]->GoalPos, slot.Position() + slot.Forward() * 50.0f), 0.01f);
    EXPECT_EQ(allies.back()->MySupportPos, nullptr);
    EXPECT_EQ(allies.back()->GoalPos, Vec3(5, 60, 5));

    // A death must free the slot, and the next support is expected to take exactly that one.
    allies[1]->Kill(nullptr, nullptr, Instrument::NoWeapon);
    EXPECT_EQ(MissionManager::Me->SpawnSupport()->MySupportPos, player->SupportPositions[1]);
}

TEST_F(AI, ARemoteFighterFollowsItsReportsAndFiresOnlyWhenTold) {
    AIAirForce& remote =
        Spawn(player->Position() - WorldForward * 60.0f, UnitProps::OfEndlessFighter(0, 0), PILOT::Human);
    remote.MyFighter->NormalSpeed = 0;
    // Its own speed is zero, so it can only get there by following the reported position.
    remote.GoalPos = remote.Position() + WorldUp * 10.0f;
    RunSeconds(10);
    EXPECT_LT(Distance(remote.Position(), remote.GoalPos), 0.1f);
    remote.Shoot(player, 3);
    remote.Shoot(player, 99);
    RunSeconds(4);
    // This also covers the ten seconds before the calls, in which it had the player in front of it
    // and must not have fired by itself.
    EXPECT_EQ(player->Hitpoint, PlentyOfHealth);
    remote.Shoot(player, 2);
    RunSeconds(4);
    EXPECT_LT(player->Hitpoint, PlentyOfHealth);
}

TEST_F(AI, AFighterSmokesDiesOnceFallsAndGoes) {
    const Handle<AIAirForce> enemy = Spawn({0, 200, 0}, {.MaxHitpoint = 100});
    const auto hit = [&](float damage) { enemy->ApplyDamage(nullptr, nullptr, damage, 0); };
    hit(50);
    // Exactly half health, 50 of 100, does not smoke yet; 49 does.
    EXPECT_FALSE(enemy->Smoke1->IsActive());
    hit(1);
    EXPECT_TRUE(enemy->Smoke1->IsActive());
    hit(49);
    EXPECT_TRUE(enemy->IsDead);
    // A hit on the wreck must not count as a second kill.
    hit(1);
    EXPECT_EQ(MissionManager::EnemyFighterKilled, 1);

    RunSeconds(6);
    // A forward y of -0.5 is a dive of 30 degrees. The wreck is removed about ten seconds after
    // its death.
    EXPECT_NEAR(enemy->GetTransform().Forward().y, -0.5f, 0.01);
    RunSeconds(4.1);
    EXPECT_EQ(enemy, nullptr);
}

TEST_F(AI, AGroundUnitShowsItsDamageInStages) {
    const Handle<AIGroundForce> unit = SpawnGroundDecoy(Vec3(0), 3);
    const AIGroundSkin& skin = *unit->MySkin;
    // Deals just the damage that brings the unit down to the given share of its health, then
    // counts the effects showing. Going from 0.66 to 0.64, for instance, costs 2% of the maximum.
    // The shares must therefore be asked for in falling order.
    const auto stagesAt = [&](float health) {
        unit->ApplyDamage(nullptr, nullptr, unit->Hitpoint - health * unit->MyProps.MaxHitpoint, 0);
        return skin.EffHalfLife->IsActive() + skin.EffMoreLife->IsActive() + skin.EffDeadLife->IsActive();
    };
    EXPECT_EQ(stagesAt(0.66f), 0);
    EXPECT_EQ(stagesAt(0.64f), 1);
    EXPECT_EQ(stagesAt(0.34f), 2);
    EXPECT_EQ(stagesAt(0), 3);
    EXPECT_FALSE(skin.WaterLine->IsActive());
    RunSeconds(skin.DestroyAfterDead + 0.1f);
    EXPECT_EQ(unit, nullptr);
}

TEST_F(AI, NoGroundUnitShootsItself) {
    player->GetTransform().SetPosition({0, 16, 80});
    for (int uid = 0; uid < std::ssize(CommonDB::GroundUnits); ++uid) {
        AIGroundForce& unit = SpawnGroundDecoy(Vec3(0), uid);
        // The new props arm the decoy. Its own hit points go into them, so an unharmed unit still
        // matches its maximum.
        unit.MyProps = UnitProps::OfShip(uid, unit.Hitpoint, true, false);
        // The player is not healed between units, so each one is measured against what its
        // predecessor left.
        const float before = player->Hitpoint;
        RunSeconds(1.5);
        EXPECT_LT(player->Hitpoint, before) << uid;
        EXPECT_EQ(unit.Hitpoint, unit.MyProps.MaxHitpoint) << uid;
        unit.GetObject().Destroy();
    }
}

}  // namespace
