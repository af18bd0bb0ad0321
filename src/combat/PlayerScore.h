#pragma once

#include <memory>

struct OnlinePlayer;

/// One row of the online kill table.
struct PlayerScore {
    std::shared_ptr<OnlinePlayer> MyPlayer;
    int Score = 0;

    /// Sorting puts the highest score first.
    bool operator<(const PlayerScore& other) const { return Score > other.Score; }
};
