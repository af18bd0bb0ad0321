#pragma once

#include <optional>
#include <vector>

#include "net/SharedPlayerData.h"

/// The fixed cast and stage of an online operation that is played against bots.
struct BotMatch {
    static constexpr int LandMission = 0, SeaMission = 6;

    std::vector<SharedPlayerData> Players;  ///< the local player first
    int MissionNo = LandMission;

    /// Nothing for an operation that is not played online.
    static std::optional<BotMatch> Of(int operation);
};
