#include "support/Mission.h"

#include "combat/AIFighter.h"
#include "data/GameClient.h"
#include "game/level/LevelManager.h"
#include "net/MatchInfo.h"
#include "platform/core/Scenes.h"
#include "platform/core/Text.h"
#include "scenes/levels/Levels.h"
#include "support/Frames.h"
#include "support/WholeGame.h"

namespace {

constexpr float Never = 1e6f;
constexpr float DecoyHealth = 500;

void BuildPlain() {
    auto& level = Object::Create("Level").Add<LevelManager>();
    level.LevelNo = 0;
    level.MinAltitude = 100;
    level.MaxAltitude = 300;
}

PilotRef DecoyPilot(int team) { return std::make_shared<Pilot>("Decoy", "decoy", team, PILOT::AI, AI_MODE::None); }

}  // namespace

void StartMission(const MissionPlan& plan) {
    if (!GameManager::Me || GameManager::IsOnSplashScreen) BootToHangar();
    if (!plan.RealLevel)
        for (int level = 1; level <= LevelCount; ++level)
            Scenes::Register(Format("Level {0}", level), [] { return SceneRecipe{BuildPlain}; });

    GameManager::Client->fighter_id = plan.Fighter;
    GameManager::Client->wave = plan.Wave;
    std::vector<SharedPlayerData> roster = plan.Others;
    roster.insert(roster.begin(), SharedPlayerData::FromProfile());
    MatchInfo::PlayersData = MatchInfo::WritePlayers(roster);
    if (plan.EmptySky) MissionManager::Me->FirstWaveDelay = Never;

    EnterMission(plan.Operation, plan.MissionNo);
    RunFrames(2);  // the intro cannot be sent away before it has begun to show
    Player::Me->MyPilot->IsReady = true;
    if (!RunUntil([] { return GameManager::GameMode == GameMODE::Strike; }))
        throw std::runtime_error("the fight never began");
}

SharedPlayerData Bot(int number, int team) {
    SharedPlayerData bot(Format("bot-{0}", number), Format("Pilot {0}", number), 0, 0, 0, 5, 10);
    bot.team = team;
    return bot;
}

Vec3 FromPlayer(Vec3 offset) { return Player::Me->GetTransform().ToWorld(offset); }

AIAirForce& SpawnDecoy(Vec3 position, int team) {
    AIAirForce& decoy = *MissionManager::Me->SpawnAIAirForce(DecoyPilot(team), position, {.MaxHitpoint = DecoyHealth});
    decoy.MyFighter->NormalSpeed = 0;
    return decoy;
}

AIGroundForce& SpawnGroundDecoy(Vec3 position, int uid) {
    return *MissionManager::Me->SpawnAIGroundForce(DecoyPilot(MissionManager::EnemyTeam), position,
                                                   {.UID = uid, .MaxHitpoint = DecoyHealth});
}

void ShootDown(Instrument& victim, Instrument& killer) { victim.Kill(killer.MyPilot, &killer, 0); }

int& AmmoOf(int weapon) { return GameManager::Client->missiles_data.at(weapon).Ammo; }
