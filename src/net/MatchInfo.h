#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/SharedPlayerData.h"

/// The current match, or the last one. The match channel writes it and the mission set-up reads it.
struct MatchInfo {
    static inline std::string MatchId;
    static inline int OperationUID = -1;
    static inline bool IamHost = false;
    static inline std::string PlayersData;  ///< serial forms, each followed by "#"

    /// The players of such a text. An entry that does not parse is logged and left out.
    static std::vector<SharedPlayerData> ReadPlayers(std::string_view playersData);
    static std::string WritePlayers(const std::vector<SharedPlayerData>& players);
};
