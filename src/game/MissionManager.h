#pragma once

#include <array>
#include <memory>
#include <vector>

#include "combat/InstrumentProps.h"
#include "combat/Pilot.h"
#include "combat/PlayerScore.h"
#include "game/GameManager.h"
#include "game/MissionEnd.h"
#include "platform/core/Template.h"

class AIAirForce;
class AIForce;
class AIGroundForce;
class GUIMissileWarning;
class GUIOnlineTable;
class Instrument;

/// Sets a mission up, spawns everything that fights in it, applies its rules, keeps its scores and ends it.
class MissionManager : public Component {
public:
    // The values of `OperationUID`.
    static constexpr int StoryOperation = 0, EndlessOperation = 1, TeamOperation = 2, FreeForAllOperation = 3,
                         NavalOperation = 4;
    static constexpr int TeamCount = 8;
    /// The teams of an offline mission.
    static constexpr int HomeTeam = 0, EnemyTeam = 1;
    /// What a team has to destroy to win: fighters, or in the naval operation ships.
    static constexpr int KillsToWin = 10, FleetSize = 4;

    static inline Handle<MissionManager> Me;
    static inline int OperationUID = 0, MissionNo = 0;

    // These stay as a mission left them until the next is set up, so the results screen can read them.
    static inline int MissionScore = 0, WaveNo = 0;
    static inline int EnemySpawned = 0, EnemyKilled = 0, EnemyFighterSpawned = 0, EnemyFighterKilled = 0;
    static inline int AllySpawned = 0, AllyKilled = 0, AllyFighterSpawned = 0, AllyFighterKilled = 0;
    static inline std::vector<std::shared_ptr<OnlinePlayer>> OnlinePlayers;
    static inline std::vector<PlayerScore> PlayerScores;  ///< most kills first
    static inline std::array<int, TeamCount> TeamScore{};
    static inline float MaxNavyOnlineShipHealth = 0;  ///< of the player's whole fleet, at the start

    static inline float Energy = 1;            ///< for the player's evasive roll, 0 to 1
    static inline float EnergyAdd = 0.05f;     ///< per second, for the AI too
    static inline float PlayerSpawnDelay = 0;  ///< the wait for a free respawn; it doubles each time

    static bool IsOnlineOperation();
    static bool IsOfflineOperation() { return !IsOnlineOperation(); }
    static int RemainingEnemies() { return EnemySpawned - EnemyKilled; }
    static int RemainingEnemyFighters() { return EnemyFighterSpawned - EnemyFighterKilled; }
    static int RemainingSupports() { return AllyFighterSpawned - AllyFighterKilled; }

    Handle<GUIMissileWarning> guiMissileAlert, guiLowAltAlert, guiOutsideAlert;
    Handle<GUIOnlineTable> tblOnline;
    float OutsideWarningFrac = 1, OutsideCriticalFrac = 1.5f;  ///< of the play area's half-width
    float AlertIntrvl = 1, MissionCheckIntrvl = 5;
    float FirstWaveDelay = 10, WaveDelay = 10;
    float LastOutsideCheckTime = 0, LastMissionCheckTime = 0, LastAlertCheckTime = 0;  ///< when each is next due
    int fixedFrame = 0;
    int onlineIntrvl = 10;  ///< physics steps between two position reports

    Template<AIAirForce> SampleAIAirForce;
    Template<AIGroundForce> SampleAIGroundForce;
    int AISkinCount = 1;  ///< how many looks the sample fighter can wear
    /// A slot reads as null once its unit has gone, and may hold a dead one.
    std::array<Handle<AIAirForce>, GameManager::MaxAIAirCount> AIAirForces;
    std::array<Handle<AIGroundForce>, GameManager::MaxAIGroundCount> AIGroundForces;
    bool NextWaveRequested = false;

    /// The live units that are not on the pilot's team, in slot order, air before ground. The player is not among them.
    static std::vector<AIForce*> HostilesOf(const Pilot& pilot);

    // Setting up and spawning. A spawn gives null when its pool is full.
    void InitMission();
    /// `insideMission` is a respawn.
    void SpawnPlayer(std::shared_ptr<OnlinePlayer> onlinePlayer, bool insideMission);
    /// The first spawn of an offline mission, with the profile's fighter and weapons.
    void SpawnPlayerFromProfile();
    AIAirForce* SpawnAIAirForce(PilotRef pilot, Vec3 pos, const InstrumentProps& props);
    AIGroundForce* SpawnAIGroundForce(PilotRef pilot, Vec3 pos, const InstrumentProps& props);
    AIAirForce* SpawnOnlineAIAirForce(std::shared_ptr<OnlinePlayer> player);
    void SpawnNavyOnlineShip(int team, int uid, float health, float angle, float dist, bool hasTurret, bool hasMissile);
    AIAirForce* SpawnSupport();
    /// The tutorial's unarmed enemy, ahead of the player.
    AIAirForce* SpawnTutorialEnemy();
    /// Where the `pos`-th member of a team starts.
    static Vec3 TeamPos(int team, int pos);

    // Endless waves
    void ContinueEndlessMission(bool firstWave);
    void SpawnEndlessEnemies();
    static Vec3 EndlessAirSpawnPoint();
    static Vec3 EndlessGroundSpawnPoint();

    // Deaths, scores and the end
    /// `killer` is null for a crash; `killerIns` is null also when the killer's unit has gone.
    void SomeOneIsDead(Instrument& killedIns, PilotRef killer, Instrument* killerIns, int missileIndex);
    static void PlayerHitSth(float damage);
    static void PlayerKilledSth(const Instrument& killedInst);
    void CalcKillTable();
    /// Ends the mission after `delay` seconds of game time. Only a mission's first call counts.
    void EndMission(END_REASON reason, END_CAM endCam, float delay);
    /// From that first call until the next mission is set up.
    bool HasEndBegun() const { return endBegun_; }

    /// The gold that the mission's score is worth.
    static int CalcGold4Score();
    /// The ammunition of that weapon that the mission's score is worth.
    static int CalcGold4Missiles(int missileID);

private:
    void OnWake() override { Me = this; }
    void OnStep() override;

    void SetUpMatch();
    void SpawnFleets();
    /// `idPattern` is filled with a random number.
    static PilotRef NewAIPilot(const std::string& name, const char* idPattern, int team);
    void ShowNextWaveEffect();

    void StartPlay();
    void CheckWaves();
    void SendPosition();
    void CheckMissiles();
    void CheckArea();

    static void CountDeath(const Instrument& killedIns);
    static void EnemyAirForceIsDead() { ++EnemyKilled, ++EnemyFighterKilled; }
    static void AllyAirForceIsDead() { ++AllyKilled, ++AllyFighterKilled; }
    static void EnemyGroundForceIsDead() { ++EnemyKilled; }
    static void AllyGroundForceIsDead() { ++AllyKilled; }
    void ScoreOnlineKill(Instrument& killedIns, const Pilot& killer);
    void RespawnOnlineAIAirForce(const Instrument& killedInst);
    void PlayerIsDead(const Pilot* killer);
    Sequence RunEnd(END_REASON reason, END_CAM endCam, float delay);

    bool endBegun_ = false;
};
