#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class GameClient;
class GameDic;
class MainGameObject;
class Material;
struct SceneLoad;

/// The program-wide phase.
enum class GameMODE { Hangar = 0, StrikeBegining = 1, Strike = 2, StrikeEnding = 3 };

/// How much the game logs, and which shortcuts it takes for a developer.
enum class DebugMODE { NoDebug = 0, DefaultDebug = 1, ExtendedDebug = 2 };

/// The game root: it owns the profile, the phase and the clock, and carries the game between hangar and levels.
class GameManager : public Component {
public:
    static constexpr int MaxAIAirCount = 10, MaxAIGroundCount = 10, MaxSupportCount = 3;
    static constexpr int AntiMissileID = 15, SupportID = 16;

    static inline Handle<GameManager> Me;
    static inline bool IsOnSplashScreen = true;
    static inline std::shared_ptr<GameClient> Client;
    static inline int ServerClientTimeDifference = 0;
    static inline std::vector<Handle<MainGameObject>> MainGameObjects;
    static inline GameMODE GameMode = GameMODE::Hangar;

    /// The server's clock, in whole seconds.
    static int CurrentTimeRough();

    int Version = 0;
    DebugMODE DebugMode = DebugMODE::NoDebug;
    // The costly checks run only on every n-th physics step.
    int TurretCheckPerFixedUpdate = 2;
    int MissileCheckPerFixedUpdate = 10;
    int EnemyWeaponCheckPerFixedUpdate = 10;

    Handle<GameDic> Dic;
    Handle<Object> StrikeTimeParent;      ///< the root of all that exists only during a mission
    std::shared_ptr<Material> MatEngine;  ///< the jets' flames, which stream only in a mission
    float GUIVolume = 0.5f;
    float WaitAtSplash = 2;  ///< seconds for which the full splash bar is still to stay

    bool FirstTimeMainBase = true;  ///< the next hangar arrival is the first since launch
    bool AllDataGatheredFromServer = false;
    std::shared_ptr<const SceneLoad> AsyncOpHangar, AsyncOpLevel;
    /// The terrain download. While it is set, no other starts.
    std::optional<SequenceHandle> coLoadTex;

    /// Picks the store build and the language, and leaves only the server manager's object switched on.
    void Init();
    /// Lets the game start, once the common database has parsed.
    void EnableMainGameObjects();
    /// Takes the profile into use and sets out for the hangar or the tutorial. Runs again after a restore.
    void MainClientLoadFinished();
    void LoadHangar();
    void LoadMission(int operationUID, int missionNo);
    /// Fetches the first of the finer terrain pictures that the data folder lacks.
    Sequence LoadTerrainTexture();
    /// Takes the identity from the server's answer to a new client. A bad answer changes nothing.
    static void OnNewClientCreated(const std::optional<std::string>& reply);

private:
    void OnStart() override;
    void OnFrame() override;

    void FollowSplash();
    void FollowLoad();
    void HangarLoadingIsDone();
    void GreetFirstArrival();
    void GreetReturn();
    void MissionLoadingIsDone();
    Sequence ShowStrikeMenu();

    int prevLeague_ = 0;  ///< at the last look, to notice a change
};
