/*
 * Parses a server event once into a flat map from key to text, and checks each value at the moment
 * it is asked for. The typed getters go through Text and Int, so a missing key or a number out of
 * range throws instead of yielding a default. Players splits its field into serials, has
 * ReadPlayer check each one, and then applies the rules for the whole line-up.
 */
#include "net/MatchEvent.h"

#include <algorithm>
#include <stdexcept>

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/WeaponSlots.h"
#include "game/MissionManager.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"

namespace {

/// A team lines up in at most seven starting places, and the rosters have room for eight pilots.
constexpr int MaxTeamSize = 7, MaxPlayers = 8;
/// Far beyond any level, and small enough for its square to stay finite.
constexpr float MaxCoordinate = 1e6f;

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::invalid_argument(complaint);
}

// For an empty table this is -1, and a range from 0 to -1 rejects every number.
int LastOf(const auto& table) { return static_cast<int>(table.size()) - 1; }

// Checks the raw numbers on a rewritten copy, then builds the player from the serial as it came.
// The rewriting is needed because the outer event dumps an inner quote as a backslash and a quote
// and then strips the quote. The backslash that is left stands for the quote and is turned back
// into one here, as is an apostrophe.
SharedPlayerData ReadPlayer(const std::string& serial, MatchEvent::Bots bots) {
    // SharedPlayerData mends numbers that are out of range, so they are looked at first.
    const MatchEvent entry(ReplaceAll(ReplaceAll(serial, "'", "\""), "\\", "\""));
    entry.Int("team", 0, SharedPlayerData::TeamCount - 1);
    // In a proposed match a bot's fighter and slots are not looked at, as its seat is still empty.
    // Everybody else must have all four in range.
    if (!entry.Text("id").starts_with("bot-") || bots == MatchEvent::Bots::Filled) {
        entry.Int("fighter", 0, LastOf(CommonDB::Fighters));
        entry.Int("slot1", Guns.First, Guns.Last);
        entry.Int("slot2", SingleMissiles.First, SingleMissiles.Last);
        entry.Int("slot3", BotSpecialMissiles.First, BotSpecialMissiles.Last);
    }
    try {
        return SharedPlayerData(serial);
    } catch (const std::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace

MatchEvent::MatchEvent(std::string_view json) {
    const auto parsed = ParseJson(json);
    Require(parsed && parsed->is_object(), "not a JSON object");
    // Dumping gives every kind of value one text form: both 5 and "5" are stored as 5, which Int
    // can then parse.
    for (const auto& [key, value] : parsed->items()) fields_[key] = ReplaceAll(DumpJson(value), "\"", "");
}

const std::string& MatchEvent::Text(const std::string& key) const {
    const auto found = fields_.find(key);
    Require(found != fields_.end(), key + " is missing");
    return found->second;
}

int MatchEvent::Int(const std::string& key, int first, int last) const {
    const auto value = ParseInt(Text(key));
    Require(value && *value >= first && *value <= last,
            Format("{0} is not a number from {1} to {2}", key, first, last));
    return *value;
}

int MatchEvent::Operation() const {
    return Int("operation", MissionManager::TeamOperation, MissionManager::NavalOperation);
}

int MatchEvent::MissionNo() const { return Int("lvlNo", 0, LastOf(CommonDB::Missions)); }

Vec3 MatchEvent::Position() const {
    const std::vector<std::string> numbers = Split(Text("xyz"), ',');
    Require(numbers.size() == 3, "xyz is not three numbers");
    Vec3 position{0};
    for (int axis = 0; axis < 3; ++axis) {
        const auto value = ParseFloat(numbers[axis]);
        // Written as "at most", the test also turns away a NaN, for which every such comparison is
        // false.
        Require(value && std::abs(*value) <= MaxCoordinate, "xyz is not a place");
        position[axis] = *value;
    }
    return position;
}

std::vector<SharedPlayerData> MatchEvent::Players(Bots bots) const {
    std::vector<SharedPlayerData> players;
    std::array<int, SharedPlayerData::TeamCount> teamSizes{};
    for (const std::string& serial : Split(Text("playersData"), '#')) {
        // The "#" after the last player leaves an empty piece behind it.
        if (serial.empty()) continue;
        players.push_back(ReadPlayer(serial, bots));
        // The count goes up before the test, so a seventh pilot in a team passes and an eighth
        // throws, even while the match still has room.
        Require(++teamSizes.at(players.back().team) <= MaxTeamSize, "a team is too large");
        Require(std::ssize(players) <= MaxPlayers, "there are too many players");
    }
    Require(std::ranges::count(players, GameClient::MainId(), &SharedPlayerData::id) == 1,
            "the local player has no seat, or several");
    return players;
}
