#pragma once

#include <memory>

#include "platform/core/Component.h"

class GameClient;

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
    static inline GameMODE GameMode = GameMODE::Hangar;

    /// The server's clock, in whole seconds.
    static int CurrentTimeRough();

    int Version = 0;
    DebugMODE DebugMode = DebugMODE::NoDebug;
    // The costly checks run only on every n-th physics step.
    int TurretCheckPerFixedUpdate = 2;
    int MissileCheckPerFixedUpdate = 10;
    int EnemyWeaponCheckPerFixedUpdate = 10;
};
