/*
 * Builds the line-up of a bot match from constant tables, so an operation gives the same bots,
 * teams and equipment each time. Of picks the table and the stage, and Cast turns its rows into
 * players behind a seat for the local player.
 */
#include "net/BotMatch.h"

#include <span>

#include "data/GameClient.h"
#include "game/MissionManager.h"

namespace {

struct Seat {
    const char* Id;
    const char* Name;
    int Team, League, Fighter;
    int Gun = 0, Missile = 5, Special = 10;
};

// With the local player in team 0 this makes four against four. Numbers left out of a row take
// Seat's defaults, so "KVZ" flies with gun 0, missile 5 and special 10. An id is unique only
// within its team here: bot-0 sits in team 4 and again in team 0.
constexpr Seat TeamBattle[] = {
    {"bot-0", "Pilot 5633", 4, 0, 2},           {"bot-1", "Pilot 1162", 4, 0, 2},
    {"bot-2", "Pilot 6392", 4, 4, 4, 2, 7, 11}, {"bot-3", "KVZ", 4, 4, 3},
    {"bot-0", "Vortiel", 0, 2, 3, 2, 6, 11},    {"bot-1", "Pilot 1632", 0, 1, 2},
    {"bot-2", "Pilot 9459", 0, 0, 2},
};
// Each bot has a team of its own, 1 to 7, and the local player takes team 0, which makes eight
// sides.
constexpr Seat FreeForAll[] = {
    {"bot-0", "Pilot 2046", 1, 0, 6}, {"bot-1", "Pilot 9475", 2, 0, 6}, {"bot-2", "Pilot 4827", 3, 1, 6},
    {"bot-3", "Pilot 6621", 4, 0, 6}, {"bot-4", "Pilot 3344", 5, 0, 6}, {"bot-5", "Pilot 7578", 6, 0, 6},
    {"bot-6", "Pilot 6889", 7, 0, 6},
};
constexpr Seat NavalBattle[] = {
    {"bot-0", "Pilot 5406", 4, 0, 8}, {"bot-1", "Pilot 8186", 4, 0, 8}, {"bot-2", "Pilot 3845", 4, 1, 8},
    {"bot-3", "Pilot 9892", 4, 0, 8}, {"bot-0", "Pilot 2636", 0, 1, 8}, {"bot-1", "Pilot 7205", 0, 0, 8},
    {"bot-2", "Pilot 2578", 0, 0, 8},
};

SharedPlayerData PlayerIn(const Seat& seat) {
    SharedPlayerData player(seat.Id, seat.Name, seat.League, seat.Fighter, seat.Gun, seat.Missile, seat.Special);
    player.team = seat.Team;
    return player;
}

BotMatch Cast(std::span<const Seat> bots, int missionNo) {
    // A Seat holds bare pointers, so this string must outlive the PlayerIn call below that reads
    // it.
    const std::string ownId = GameClient::MainId();
    BotMatch match{{PlayerIn({ownId.c_str(), "Pilot 1306", 0, 0, 0})}, missionNo};
    for (const Seat& bot : bots) match.Players.push_back(PlayerIn(bot));
    return match;
}

}  // namespace

std::optional<BotMatch> BotMatch::Of(int operation) {
    switch (operation) {
        case MissionManager::TeamOperation: return Cast(TeamBattle, LandMission);
        case MissionManager::FreeForAllOperation: return Cast(FreeForAll, LandMission);
        case MissionManager::NavalOperation: return Cast(NavalBattle, SeaMission);
        default: return std::nullopt;
    }
}
