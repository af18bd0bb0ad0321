#pragma once

#include <string>
#include <string_view>

/// What the players of a match know about one of them.
struct SharedPlayerData {
    static constexpr int TeamCount = 8;

    std::string id;  ///< a client id, or "bot-" and a number that may repeat across teams
    std::string name;
    int team = 0;
    int league = 0;
    int fighter = 0;
    int slot1 = 0, slot2 = 0, slot3 = 0;

    SharedPlayerData() = default;
    /// From its serial form. Throws when that does not parse.
    explicit SharedPlayerData(std::string_view serial);
    SharedPlayerData(std::string id, std::string name, int league, int fighter, int slot1, int slot2, int slot3);
    /// The local player, as the profile stands.
    static SharedPlayerData FromProfile();

    /// JSON with single quotes, so that it can travel inside a JSON string.
    std::string Serialize() const;
    /// Gives each number that lies outside its table the table's first value.
    void KeepWithinTables();

    bool operator==(const SharedPlayerData&) const = default;
};
