/*
 * Converts between a list of players and a single text in which "#" closes each serial form, so
 * two players give "A#B#".
 */
#include "net/MatchInfo.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

std::vector<SharedPlayerData> MatchInfo::ReadPlayers(std::string_view playersData) {
    std::vector<SharedPlayerData> players;
    for (const std::string& serial : Split(playersData, '#')) {
        try {
            // The piece after the closing "#" is empty and is no player, so it is passed over
            // without an error in the log.
            if (!serial.empty()) players.emplace_back(serial);
        } catch (const std::exception& error) {
            Log::Error(std::string("A player of the match is unreadable: ") + error.what());
        }
    }
    return players;
}

std::string MatchInfo::WritePlayers(const std::vector<SharedPlayerData>& players) {
    std::string text;
    for (const SharedPlayerData& player : players) text += player.Serialize() + '#';
    return text;
}
