#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/SharedPlayerData.h"
#include "platform/core/Math.h"

/// An event from a match server. Nothing in it is trusted: whatever is missing, malformed or outside the game's
/// tables throws `std::invalid_argument`.
class MatchEvent {
public:
    /// In a proposed match the bots are empty seats, of which only the id and the team count.
    enum class Bots { Unfilled, Filled };

    explicit MatchEvent(std::string_view json);

    const std::string& Text(const std::string& key) const;
    int Int(const std::string& key, int first, int last) const;

    int Operation() const;
    int MissionNo() const;
    Vec3 Position() const;
    /// The local player is among them, once.
    std::vector<SharedPlayerData> Players(Bots bots) const;

private:
    std::map<std::string, std::string> fields_;
};
