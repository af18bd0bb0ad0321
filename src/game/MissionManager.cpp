/*
 * Brings a mission from whatever the last one left to the point where play can begin, and holds
 * the spawning code that respawns use too. InitMission resets the shared counters and then
 * branches by operation. In a match the player is placed first, because the spawn counters are
 * split by his team. Units other than the player go through one pool helper, which takes a free
 * slot, sets the unit up and counts it, so a full pool yields null and no count. Start positions
 * lie on a ring with one place for each team.
 */
#include "game/MissionManager.h"

#include "combat/AIAirForce.h"
#include "combat/AIGroundForce.h"
#include "combat/InputControls.h"
#include "combat/Player.h"
#include "combat/UnitProps.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/Missions.h"
#include "game/level/LevelManager.h"
#include "net/MatchInfo.h"
#include "net/OnlinePlayer.h"
#include "net/RealtimeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"
#include "ui/hud/GUIMissileWarning.h"
#include "ui/hud/GUIOnlineTable.h"
#include "ui/hud/WidgetStrike.h"

namespace {

// With 8 teams the turn is about 0.785 radians, or 45 degrees between neighbours.
constexpr float TeamRing = 300, TeamTurn = 6.283f / MissionManager::TeamCount;
constexpr float WingSpacing = 50, HeightScatter = 10;
constexpr float SupportBehind = 50, TutorialEnemyAhead = 400, TutorialEnemyClearance = 20;

constexpr int GunShip = 3, MissileShip = 4;
constexpr int GunShipHealthCurve = 6, MissileShipHealthCurve = 7;
constexpr float EscortDistance = 75, EscortTurn = 2.1f;
// Team 4 of 8 stands half a circle from team 0, so the fleets start about 600 units apart.
constexpr int FarFleetTeam = 4;

/// Clones the sample into the first slot that holds no live unit.
template <class Unit, size_t Size>
Unit* SpawnInto(std::array<Handle<Unit>, Size>& pool, const Template<Unit>& sample, PilotRef pilot, Vec3 pos,
                const InstrumentProps& props) {
    // A dead unit's slot counts as free even while its wreck is still in the scene; the wreck then
    // can no longer be reached through the pool.
    const auto slot = std::ranges::find_if(pool, [](const Unit* unit) { return !IsAlive(unit); });
    if (slot == pool.end()) return nullptr;
    Unit& unit = sample.Clone(pos);
    unit.ResetFromDataBase(std::move(pilot), props);
    *slot = unit;
    // This must follow the reset, which gives the unit the pilot whose team decides the side.
    ++(unit.IsOnPlayerTeam() ? MissionManager::AllySpawned : MissionManager::EnemySpawned);
    return &unit;
}

}  // namespace

bool MissionManager::IsOnlineOperation() { return CommonDB::Operations.at(OperationUID).isOnline; }

std::vector<AIForce*> MissionManager::HostilesOf(const Pilot& pilot) {
    std::vector<AIForce*> hostiles;
    const auto collect = [&](const auto& pool) {
        for (AIForce* unit : pool)
            if (IsAlive(unit) && unit->IsHostileTo(pilot)) hostiles.push_back(unit);
    };
    collect(Me->AIAirForces);
    collect(Me->AIGroundForces);
    return hostiles;
}

void MissionManager::InitMission() {
    Log::Error("开始任务初始化");
    // Nothing that the last mission was still waiting for may happen in this one.
    CancelCalls();
    StopSequences();
    // Without this reset EndMission would ignore every call in the new mission, since it acts only
    // while the flag is false.
    endBegun_ = NextWaveRequested = false;

    InputControls::Initialize();
    PlayerSpawnDelay = CommonDB::RespawnDelay;
    GameManager::GameMode = GameMODE::StrikeBegining;
    // The counters are cleared before the switch below, because the spawns in it already add to
    // them.
    EnemySpawned = EnemyKilled = EnemyFighterSpawned = EnemyFighterKilled = 0;
    AllySpawned = AllyKilled = AllyFighterSpawned = AllyFighterKilled = 0;
    LastOutsideCheckTime = LastMissionCheckTime = LastAlertCheckTime = Time::Now();
    MissionScore = 0;

    switch (OperationUID) {
        case StoryOperation: Missions::StartCareer(MissionNo); break;
        case EndlessOperation:
            SpawnPlayerFromProfile();
            WaveNo = GameManager::Client->wave;
            break;
        case TeamOperation:
        case FreeForAllOperation:
        case NavalOperation: SetUpMatch(); break;
    }
    Player::Me->PlayFarCamera("Start");

    // The fleets come after SetUpMatch, which has given the player his team; both the counters and
    // the fleet's total health depend on it.
    if (OperationUID == NavalOperation) {
        SpawnFleets();
        Log::Error("结束任务初始化");
    }
}

// Rebuilds the roster with new OnlinePlayer objects, so kills and deaths start afresh, and then
// spawns everyone on it. A team number outside 0 to 7 throws at the array access.
void MissionManager::SetUpMatch() {
    TeamScore.fill(0);
    fixedFrame = 0;
    OnlinePlayers.clear();
    std::array<int, TeamCount> teamSizes{};
    // The position is the number of team members read so far: teams 0, 1, 0 in the roster give
    // positions 0, 0, 1.
    for (const SharedPlayerData& entry : MatchInfo::ReadPlayers(MatchInfo::PlayersData))
        OnlinePlayers.emplace_back(std::make_shared<OnlinePlayer>(entry))->pos = teamSizes.at(entry.team)++;

    // The player comes first, wherever the roster has him: the others take their sides from his team.
    const auto isLocal = [](const auto& player) { return player->sharedData.id == GameClient::MainId(); };
    for (const auto& player : OnlinePlayers)
        if (isLocal(player)) SpawnPlayer(player, false);
    for (const auto& player : OnlinePlayers)
        if (!isLocal(player)) SpawnOnlineAIAirForce(player);
    tblOnline->Initialize();
    // The table is initialized first, because this call also refreshes it.
    CalcKillTable();
}

void MissionManager::SpawnFleets() {
    const float gunShipHealth = CommonDB::Diffs.at(GunShipHealthCurve).Evaluate(0);
    const float missileShipHealth = CommonDB::Diffs.at(MissileShipHealthCurve).Evaluate(0);
    // The two fleets are the same whichever of them the player defends.
    for (const int team : {HomeTeam, FarFleetTeam}) {
        SpawnNavyOnlineShip(team, MissileShip, missileShipHealth, 0, 0, false, true);
        // One missile ship and FleetSize - 1 gun ships make up a fleet. Sinking FleetSize ships
        // wins the naval operation, so the number spawned here has to match. The three escorts
        // stand at 0, 2.1 and 4.2 radians, roughly a third of a circle apart.
        for (int escort = 0; escort < FleetSize - 1; ++escort) {
            const float angle = static_cast<float>(escort) * EscortTurn;
            SpawnNavyOnlineShip(team, GunShip, gunShipHealth, angle, EscortDistance, true, false);
        }
    }

    // The sum is taken while the ships are still undamaged, so it can serve as the full value for
    // the whole fleet.
    MaxNavyOnlineShipHealth = 0;
    for (const AIGroundForce* ship : AIGroundForces)
        if (ship && ship->IsOnPlayerTeam()) MaxNavyOnlineShipHealth += ship->Hitpoint;
}

// Gives a point on the team's ring, shifted sideways along the tangent. Positions 0, 1, 2, 3 are
// shifted by 0, 50, -50 and 100. For team 0 the angle is 0, so position 1 lies at x = 300, z = 50.
// The height is random within 10 of the minimum altitude, so two calls with the same arguments
// differ in y.
Vec3 MissionManager::TeamPos(int team, int pos) {
    // Members line up alternately to the right and the left of the first.
    const float aside = static_cast<float>(pos % 2 == 1 ? (pos + 1) / 2 : -pos / 2) * WingSpacing;
    const float angle = static_cast<float>(team) * TeamTurn;
    return {std::cos(angle) * TeamRing - std::sin(angle) * aside,
            LevelManager::Me->MinAltitude + Random::Real(-1, 1) * HeightScatter,
            std::sin(angle) * TeamRing + std::cos(angle) * aside};
}

void MissionManager::SpawnPlayerFromProfile() {
    SpawnPlayer(std::make_shared<OnlinePlayer>(SharedPlayerData::FromProfile()), false);
}

// Serves both the first spawn and a respawn. The first spawn only stores the roster entry and
// returns, since StartPlay later switches the camera and section for it. A respawn happens in the
// middle of play and has to do the camera, the engine sound and the network message itself.
void MissionManager::SpawnPlayer(std::shared_ptr<OnlinePlayer> onlinePlayer, bool insideMission) {
    Player& player = *Player::Me;
    Energy = 1;
    for (GUIMissileWarning* alert : {guiMissileAlert, guiLowAltAlert, guiOutsideAlert}) alert->HideAlert();
    WidgetStrike::Me->ResetFromDataBase();
    player.ResetFromDataBase(onlinePlayer->sharedData, TeamPos(onlinePlayer->sharedData.team, onlinePlayer->pos));
    if (!insideMission) {
        // The entry is moved only here, after its data and position have been read above.
        player.MyOnlinePlayer = std::move(onlinePlayer);
        return;
    }

    Player::SetCamView(Player::CameraView::PlayerPref);
    player.FarCameraAnim->SetTrigger("Init");
    player.AudJet->Play();
    // A respawn delay of 5 would make the waits 5, 10, 20 and so on until InitMission sets it
    // back.
    PlayerSpawnDelay *= 2;
    if (IsOnlineOperation()) RealtimeManager::SendRespawn(player.MyPilot->id);
}

AIAirForce* MissionManager::SpawnAIAirForce(PilotRef pilot, Vec3 pos, const InstrumentProps& props) {
    AIAirForce* fighter = SpawnInto(AIAirForces, SampleAIAirForce, std::move(pilot), pos, props);
    // A fighter is counted twice on purpose: SpawnInto has counted it among all units, and this
    // counts it among the fighters. CountDeath mirrors this when it dies.
    if (fighter) ++(fighter->IsOnPlayerTeam() ? AllyFighterSpawned : EnemyFighterSpawned);
    return fighter;
}

AIGroundForce* MissionManager::SpawnAIGroundForce(PilotRef pilot, Vec3 pos, const InstrumentProps& props) {
    return SpawnInto(AIGroundForces, SampleAIGroundForce, std::move(pilot), pos, props);
}

AIAirForce* MissionManager::SpawnOnlineAIAirForce(std::shared_ptr<OnlinePlayer> player) {
    const SharedPlayerData& entry = player->sharedData;
    // Roster ids that start with "bot-" get a computer pilot; the others are human, though their
    // aircraft come from the same pool.
    const PILOT mode = entry.id.starts_with("bot-") ? PILOT::AI : PILOT::Human;
    auto pilot = std::make_shared<Pilot>(GUIManager::LangFix(entry.name), entry.id, entry.team, mode, AI_MODE::None);
    AIAirForce* fighter =
        SpawnAIAirForce(std::move(pilot), TeamPos(entry.team, player->pos), UnitProps::OfOnlineFighter(entry));
    // The entry above refers into this object, so ownership passes to the fighter only after the
    // last use of the entry.
    if (fighter) fighter->MyOnlinePlayer = std::move(player);
    return fighter;
}

// Places a ship `dist` away from its team's start, with `angle` in radians in the horizontal
// plane.
void MissionManager::SpawnNavyOnlineShip(int team, int uid, float health, float angle, float dist, bool hasTurret,
                                         bool hasMissile) {
    auto pilot = std::make_shared<Pilot>(CommonDB::GroundUnits.at(uid).Name, "AIG-{0}", team, PILOT::AI, AI_MODE::None);
    Vec3 pos = TeamPos(team, 0) + Vec3(std::cos(angle), 0, std::sin(angle)) * dist;
    // TeamPos returns a flying height, which is replaced here by 0 for a ship.
    pos.y = 0;
    SpawnAIGroundForce(std::move(pilot), pos, UnitProps::OfShip(uid, health, hasTurret, hasMissile));
}

PilotRef MissionManager::NewAIPilot(const std::string& name, const char* idPattern, int team) {
    return std::make_shared<Pilot>(name, Format(idPattern, Random::Int(111111, 999999)), team, PILOT::AI,
                                   AI_MODE::None);
}

AIAirForce* MissionManager::SpawnSupport() {
    const Player& player = *Player::Me;
    auto pilot = NewAIPilot(CommonDB::Fighters.at(Player::FighterUID).Name, "AIS{0}", player.MyPilot->Team);
    const Vec3 pos = player.Position() - player.GetTransform().Forward() * SupportBehind;
    return SpawnAIAirForce(std::move(pilot), pos, UnitProps::OfSupport());
}

AIAirForce* MissionManager::SpawnTutorialEnemy() {
    const Player& player = *Player::Me;
    Vec3 pos = player.Position() + player.GetTransform().Forward() * TutorialEnemyAhead;
    // A cadet who is climbing or diving when the drone comes would otherwise find it above the ceiling or in a hill.
    const LevelManager& level = *LevelManager::Me;
    // Over terrain at 40, a player diving at 10 gets the enemy at 60.
    pos.y = Clamp(pos.y, level.TerrainY(pos) + TutorialEnemyClearance, level.MaxAltitude);
    return SpawnAIAirForce(NewAIPilot(CommonDB::Fighters.at(0).Name, "AIS{0}", EnemyTeam), pos,
                           UnitProps::OfTutorialEnemy());
}
