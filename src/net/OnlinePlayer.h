#pragma once

#include <utility>

#include "net/SharedPlayerData.h"

/// A player of the running match, with its tally.
struct OnlinePlayer {
    explicit OnlinePlayer(SharedPlayerData data) : sharedData(std::move(data)) {}

    SharedPlayerData sharedData;
    int pos = 0;  ///< its place in its team
    int Kills = 0, Deaths = 0;
};
