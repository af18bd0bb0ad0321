/*
 * Plays missions in simulated time and checks waves, unit pools, respawns, endings, the kill
 * cinematic and rewards. A test starts a mission, brings deaths about with ShootDown or Crash,
 * lets time run, and reads the outcome from the mission's counters or the results screen. The
 * mission, the player and the CommonDB values are shared statics, so tests set the values that
 * their numbers or waits depend on before they act.
 */
#include <gtest/gtest.h>

#include "data/CommonDB.h"
#include "game/FreeInspectorCamera.h"
#include "game/LastKillManager.h"
#include "game/level/LevelManager.h"
#include "net/OnlinePlayer.h"
#include "platform/render/Camera.h"
#include "support/Frames.h"
#include "support/Mission.h"
#include "ui/GUIManager.h"

namespace {

using Mission = MissionManager;

// The list is returned by value, so a loop may kill the units it walks over.
std::vector<AIForce*> Enemies() { return Mission::HostilesOf(*Player::Me->MyPilot); }

// Names neither a killer nor a weapon, whereas ShootDown is told who fired.
void Crash(Instrument& unit) { unit.Kill(nullptr, nullptr, Instrument::NoWeapon); }

/// Starts an online operation with one ally and two opponents, none of whom flies or fires.
void StartQuietMatch(int operation = Mission::TeamOperation) {
    // Slots 0 and 1 are the opponents on team 4; slot 2 is the ally on the player's team 0. The
    // tests use these numbers for Fighter and TeamScore.
    StartMission({.Operation = operation, .Others = {Bot(0, 4), Bot(1, 4), Bot(2, 0)}});
    GameManager::Me->EnemyWeaponCheckPerFixedUpdate = std::numeric_limits<int>::max();
}

AIAirForce& Fighter(int slot) { return *Mission::Me->AIAirForces[slot]; }

/// The reason with which the results screen opens, or nothing when it does not.
std::string Outcome() {
    // When the screen does not open within 10 seconds the empty result fails the caller's
    // comparison, and no missing widget is read.
    if (!RunUntil([] { return GUIManager::IsCurrent(SECTION::StrikeEnd); }, 10)) return "";
    RunSeconds(1);
    return GUIManager::CurrentSection->SectionWidget->widgetData.at(0);
}

TEST(Waves, GrowWithTheirNumber) {
    struct Case {
        int Wave;
        std::vector<int> Fighters;
        int WeaponStep, GroundUnits;
    };
    StartMission({.EmptySky = true});
    // With the multipliers at 1 a ground unit's hitpoints are exactly 20 times the wave number,
    // such as 200 in wave 10.
    CommonDB::DifficultyMltplyr = CommonDB::DifficultyPower = 1;
    CommonDB::DifficultyHealthMltplyr = CommonDB::DifficultyMissileMltplyr = 1;
    Player::Me->GetTransform().SetPosition({-990, 20, 990});
    // The weapon step follows the wave until it stops at 4: wave 3 gives 2, wave 5 gives 4, and so
    // does wave 120. The fighters are compared by UID and in order.
    for (const Case& c : {Case{1, {0}, 0, 0},
                          {3, {0}, 2, 0},
                          {5, {1, 0}, 4, 0},
                          {10, {2, 1, 0}, 4, 1},
                          {120, {19, 15, 7, 6, 5, 4, 3, 3}, 4, 3}}) {
        SCOPED_TRACE(c.Wave);
        Mission::WaveNo = c.Wave;
        Mission::Me->SpawnEndlessEnemies();
        std::vector<int> fighters;
        int groundUnits = 0;
        for (AIForce* enemy : Enemies()) {
            const Vec3 at = enemy->Position();
            // Clamping leaves a point inside the area unchanged, so equality means that the unit
            // was spawned inside.
            EXPECT_EQ(at, LevelManager::Me->ClampToArea(at));
            EXPECT_EQ(enemy->MyProps.TurretID, c.WeaponStep);
            if (enemy->Kind == FORCE_KIND::Air) {
                fighters.push_back(enemy->MyProps.UID);
                EXPECT_GE(at.y, 20);
            } else {
                ++groundUnits;
                EXPECT_EQ(enemy->Hitpoint, c.Wave * 20);
                EXPECT_EQ(at.y, 0);
            }
            // The wave must be gone before the next case, or its units would be counted there and
            // hold slots of the pool.
            Crash(*enemy);
        }
        EXPECT_EQ(fighters, c.Fighters);
        EXPECT_EQ(groundUnits, c.GroundUnits);
    }
}

TEST(Waves, GoOnFromTheProfileAndWaitForTheGroundUnits) {
    StartMission({.Wave = 12});
    GameManager::Me->EnemyWeaponCheckPerFixedUpdate = std::numeric_limits<int>::max();
    ASSERT_TRUE(RunUntil([] { return Mission::RemainingEnemies() > 0; }));
    EXPECT_EQ(Mission::WaveNo, 13);
    // This relies on the fighters standing before the ground units in the list. The cinematic is
    // still off at each fighter's turn and on once the first ground unit is reached.
    for (AIForce* enemy : Enemies()) {
        EXPECT_EQ(LastKillManager::IsShowing(), enemy->Kind == FORCE_KIND::Ground) << "it follows the last fighter";
        if (enemy->Kind == FORCE_KIND::Air) ShootDown(*enemy, *Player::Me);
    }
    // Time alone must not bring the next wave while a ground unit lives.
    RunSeconds(15);
    EXPECT_EQ(Mission::WaveNo, 13);

    const int score = Mission::MissionScore;
    AIForce& last = *Enemies().at(0);
    ShootDown(last, *Player::Me);
    const float health = last.MyProps.MaxHitpoint;
    // The points for the kill and for the damage are rounded up separately: 0.5 and 0.5 make 2,
    // not 1. The damage counted is one more than the unit's full health.
    EXPECT_EQ(Mission::MissionScore - score,
              CeilToInt(CommonDB::ScorePerKill * health) + CeilToInt(CommonDB::ScorePerDamage * (health + 1)));
    ASSERT_TRUE(RunUntil([] { return Mission::RemainingEnemies() > 0; }));
    EXPECT_EQ(Mission::WaveNo, 14);
}

TEST(Pools, RefuseAnEleventhUnitAndReuseTheSlotOfAWreck) {
    StartMission({.EmptySky = true});
    for (int i = 0; i < GameManager::MaxAIAirCount; ++i) SpawnDecoy({0, 100, 0});
    EXPECT_EQ(Mission::Me->SpawnTutorialEnemy(), nullptr);
    EXPECT_EQ(Mission::Me->SpawnOnlineAIAirForce(std::make_shared<OnlinePlayer>(Bot(0, 4))), nullptr);
    // The two refused spawns must not be counted.
    EXPECT_EQ(Mission::EnemySpawned, 10);
    Crash(Fighter(4));
    const AIAirForce* eleventh = Mission::Me->SpawnTutorialEnemy();
    EXPECT_EQ(eleventh, &Fighter(4));
}

TEST(Area, TurnsTheFighterBackFarOutsideAndKillsItBelowTheGround) {
    StartMission({.EmptySky = true});
    Transform& fighter = Player::Me->GetTransform();
    // At 1400 the fighter may fly on outwards; from 1501 it must have turned round within 7
    // seconds.
    fighter.SetPosition({0, 100, 1400});
    fighter.SetRotation(NoRotation);
    RunSeconds(1);
    EXPECT_GT(fighter.Forward().z, 0.99f);
    fighter.SetPosition({0, 100, 1501});
    RunSeconds(7);
    EXPECT_LT(fighter.Forward().z, -0.99f);

    fighter.SetPosition({0, 100, 0});
    RunSeconds(10);
    fighter.SetPosition({0, -1, 0});
    RunSeconds(0.2);
    EXPECT_TRUE(Player::Me->IsDead);
    EXPECT_TRUE(Player::Me->PlayerCamera->IsRunning()) << "it stays to watch";
    EXPECT_EQ(Outcome(), "Defeat");
}

TEST(MissionEnd, OnlyTheFirstCounts) {
    StartMission({.EmptySky = true});
    // This ending is due after 2 seconds. At 0.5 seconds the crash and an ending without delay try
    // to replace it, and at 1.5 seconds the fight must still be on.
    Mission::Me->EndMission(END_REASON::Victory, END_CAM::FarCamera, 2);
    RunSeconds(0.5);
    Crash(*Player::Me);
    Mission::Me->EndMission(END_REASON::ToHangar, END_CAM::FarCamera, 0);
    RunSeconds(1);
    EXPECT_EQ(GameManager::GameMode, GameMODE::Strike);
    EXPECT_EQ(Outcome(), "Victory");

    StartMission({.EmptySky = true});
    Mission::Me->EndMission(END_REASON::ToHangar, END_CAM::FarCamera, 0);
    EXPECT_EQ(Outcome(), "ToHangar") << "the next mission can end again";
}

TEST(MissionEnd, NoWaitOfOneMissionActsInTheNext) {
    StartQuietMatch();
    // Three waits are left open here: the next wave, the bot's respawn and the player's. The two
    // delays of 20 seconds would run out during the 25 seconds of the next mission.
    CommonDB::RespawnDelay = 20;
    Mission::Me->WaveDelay = 20;
    Mission::Me->ContinueEndlessMission(false);
    ShootDown(Fighter(0), *Player::Me);
    ShootDown(*Player::Me, Fighter(1));
    Mission::Me->EndMission(END_REASON::ToHangar, END_CAM::FarCamera, 0.5f);
    // By now the player's death alone would have opened the respawn screen, but the ending began
    // at 0.5 seconds.
    RunSeconds(1.2);
    EXPECT_TRUE(GUIManager::IsCurrent(SECTION::StrikeEnding)) << "not the respawn screen";
    ASSERT_EQ(Outcome(), "ToHangar");

    StartMission({.EmptySky = true});
    RunSeconds(25);
    EXPECT_EQ(Mission::EnemySpawned, 0);
    EXPECT_TRUE(GUIManager::IsCurrent(SECTION::Strike));
}

TEST(Match, LinesTeamsUpAndRespawnsBotsEverLater) {
    StartQuietMatch();
    const auto onMap = [](const Instrument& unit) { return Vec2(unit.Position().x, unit.Position().z); };
    EXPECT_LT(Length(onMap(*Player::Me) - Vec2(300, 0)), 1);
    EXPECT_LT(Length(onMap(Fighter(0)) - Vec2(-300, 0)), 1);
    EXPECT_LT(Length(onMap(Fighter(1)) - Vec2(-300, -50)), 1);
    EXPECT_LT(Length(onMap(Fighter(2)) - Vec2(300, 50)), 1);

    // The third wait outlasts the wreck.
    const auto bot = Fighter(0).MyOnlinePlayer;
    // The wait after death n is n times RespawnDelay. It is checked 0.1 seconds before and after
    // its end, so with a delay of 5 the third is looked at after 14.9 and 15.1 seconds.
    for (int deaths = 1; deaths <= 3; ++deaths) {
        ShootDown(Fighter(0), Fighter(2));
        RunSeconds(CommonDB::RespawnDelay * deaths - 0.1);
        EXPECT_EQ(Enemies().size(), 1u);
        RunSeconds(0.2);
        // The bot returns to the same slot with the same OnlinePlayer, which is what carries its
        // deaths across respawns.
        EXPECT_EQ(Fighter(0).MyOnlinePlayer, bot);
    }
    EXPECT_EQ(bot->Deaths, 3);
    EXPECT_EQ(Mission::TeamScore[0], 3);
    EXPECT_EQ(Mission::PlayerScores[0].MyPlayer, Fighter(2).MyOnlinePlayer);
    EXPECT_EQ(Mission::PlayerScores[0].Score, 3);

    ShootDown(*Mission::Me->SpawnSupport(), Fighter(0));
    RunSeconds(CommonDB::RespawnDelay + 1);
    // The one that remains is the ally in slot 2.
    EXPECT_EQ(Mission::RemainingSupports(), 1) << "a support fighter does not come back";
}

TEST(Match, ThePlayerWatchesHisKillerAndRespawns) {
    StartQuietMatch();
    Player& player = *Player::Me;
    // The killer is destroyed further down, so it is held by a handle and not by a plain
    // reference.
    const Handle<AIAirForce> killer = Fighter(1);
    ShootDown(player, *killer);
    RunSeconds(1.1);
    EXPECT_TRUE(GUIManager::IsCurrent(SECTION::Wait4Spawn));
    Player::SetCamView(Player::CameraView::FreeInspector);
    RunFrames();
    EXPECT_LT(Distance(player.PlayerCamera->GetTransform().Position(), killer->Position()), 25);
    killer->GetObject().Destroy();
    RunFrames(3);
    // With the killer gone, the camera must pass to the other opponent.
    EXPECT_EQ(player.FreeCamera->MyAirForce, &Fighter(0));

    Mission::Me->SpawnPlayer(player.MyOnlinePlayer, true);
    EXPECT_EQ(player.Hitpoint, player.MyProps.MaxHitpoint);
    EXPECT_EQ(player.MyOnlinePlayer->Deaths, 1);
    // After one death the next wait is already two delays long, the same growth as for the bots.
    EXPECT_EQ(Mission::PlayerSpawnDelay, 2 * CommonDB::RespawnDelay);
    EXPECT_TRUE(player.FighterCamera->IsRunning());
}

TEST(Match, TheTenthKillDecidesIt) {
    StartQuietMatch();
    // Both sides are one kill short, so the order of the next two kills decides the match.
    Mission::TeamScore[0] = Mission::TeamScore[4] = 9;
    ShootDown(Fighter(0), *Player::Me);
    EXPECT_TRUE(LastKillManager::IsShowing());
    ShootDown(Fighter(2), Fighter(1));
    EXPECT_EQ(Outcome(), "Victory") << "the other side's tenth came too late";

    StartQuietMatch(Mission::FreeForAllOperation);
    Mission::TeamScore[4] = 9;
    ShootDown(*Player::Me, Fighter(0));
    // The respawn screen would normally open about a second after the death; a match that is
    // decided must not show it.
    EXPECT_FALSE(RunUntil([] { return GUIManager::IsCurrent(SECTION::Wait4Spawn); }, 4));
    EXPECT_EQ(Outcome(), "Defeat");
}

TEST(Match, AtSeaOnlyShipsCount) {
    StartQuietMatch(Mission::NavalOperation);
    const auto& ships = Mission::Me->AIGroundForces;
    // A side has four ships, one of kind 7 and three of kind 6. The opponents' are in slots 4 to
    // 7.
    EXPECT_EQ(Mission::MaxNavyOnlineShipHealth, CommonDB::Diffs[7].Evaluate(0) + 3 * CommonDB::Diffs[6].Evaluate(0));
    EXPECT_NEAR(Distance(ships[4]->Position(), ships[6]->Position()), 75, 0.01);
    EXPECT_EQ(ships[6]->Position().y, 0);

    // Neither a fighter nor three of the four ships may end the match. The last ship does, even
    // when the ally sinks it.
    ShootDown(Fighter(0), *Player::Me);
    for (int slot = 4; slot < 7; ++slot) ShootDown(*ships[slot], *Player::Me);
    EXPECT_FALSE(Mission::Me->HasEndBegun());
    ShootDown(*ships[7], Fighter(2));
    EXPECT_FALSE(LastKillManager::IsShowing());
    EXPECT_EQ(Outcome(), "Victory");
}

TEST(KillCinematic, KeepsItsCameraAboveTheGround) {
    // A kill steeply below: the point beyond the goal, seen from behind the player, is under the plain.
    StartMission({.EmptySky = true});
    Player& player = *Player::Me;
    Vec3 below = player.Position() + player.GetTransform().Forward() * 60.0f;
    below.y = 5;
    ShootDown(SpawnDecoy(below), player);
    // This has to stop the test on failure: the loop below would not run, and lowest would pass at
    // its starting value.
    ASSERT_TRUE(LastKillManager::IsShowing());
    LastKillManager::Me->MyEffect = LastKillManager::Effect::EnemyPlayer;
    float lowest = 1e9f;
    while (LastKillManager::IsShowing()) {
        RunFrames();
        const Vec3 eye = LastKillManager::Me->LastKillCamera->GetTransform().Position();
        lowest = std::min(lowest, eye.y - LevelManager::Me->GroundY(eye));
    }
    EXPECT_GT(lowest, 2);
}

TEST(KillCinematic, AlwaysGivesTheNormalSpeedBack) {
    StartMission({.EmptySky = true});
    const std::pair<const char*, std::function<void(AIAirForce&)>> interruptions[] = {
        {"none", [](AIAirForce&) {}},
        {"the wreck goes", [](AIAirForce& wreck) { wreck.GetObject().Destroy(); }},
        {"a pause outlasts it",
         [](AIAirForce&) {
             Time::Scale = 0;
             RunSeconds(5);
             Time::Scale = 1;
         }},
        {"it is switched off", [](AIAirForce&) { LastKillManager::Me->SetActive(false); }}};

    // The cases share one mission. The one that switches the manager off comes last, as nothing
    // here switches it on again.
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        AIAirForce& enemy = SpawnDecoy(FromPlayer({0, 0, 200}));
        ShootDown(enemy, *Player::Me);
        RunSeconds(1);
        // Slow motion must be under way before the interruption, or the checks after it would
        // prove nothing. The time step shrinks with the scale, so both have to be restored.
        EXPECT_LT(Time::Scale, 0.5f);
        EXPECT_FLOAT_EQ(Time::Step, Time::DefaultStep * Time::Scale);
        interrupt(enemy);
        RunSeconds(LastKillManager::Me->AnimationDuration);
        EXPECT_FALSE(LastKillManager::IsShowing());
        EXPECT_EQ(Time::Scale, 1);
        EXPECT_EQ(Time::Step, Time::DefaultStep);
    }
}

TEST(Rewards, FollowTheMissionsPrizeOfflineAndOneRateOnline) {
    StartMission({.EmptySky = true});
    Mission::MissionScore = 1000;
    CommonDB::Missions[0].Prize = 145;
    CommonDB::GoldPerScore = 0.5f;
    CommonDB::GoldToMissilePerScore = 0.2f;
    CommonDB::OnlineScoreMltplyr = 3;
    auto& missile = CommonDB::Missiles[5];
    missile.ScoreMltplyr = 0.4f, missile.AmmoCost = 40, missile.MinAmmo = 5;
    EXPECT_EQ(Mission::CalcGold4Score(), 750);
    EXPECT_EQ(Mission::CalcGold4Missiles(5), 15);
    Mission::OperationUID = Mission::TeamOperation;
    // Online the gold is 1000 * 0.5 * 3, without the mission's prize. The missiles come to 15
    // either way.
    EXPECT_EQ(Mission::CalcGold4Score(), 1500);
    EXPECT_EQ(Mission::CalcGold4Missiles(5), 15);
}

}  // namespace
