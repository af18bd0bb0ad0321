/*
 * Checks the text form in which MatchInfo passes players on: writing it, reading it back, and what
 * reading makes of damaged or out-of-range input.
 */
#include <gmock/gmock.h>

#include "net/MatchInfo.h"
#include "support/GameData.h"

TEST(MatchInfo, PlayersSurviveTheirSerialForm) {
    LoadGameData();
    SharedPlayerData bot("bot-1", "Pilot 1162", 0, 2, 0, 5, 10);
    bot.team = 4;
    const std::string serial =
        "{'id':'bot-1','name':'Pilot 1162','team':4,'league':0,'fighter':2,'slot1':0,'slot2':5,'slot3':10}";
    EXPECT_EQ(MatchInfo::WritePlayers({bot}), serial + "#");
    // Empty and unreadable records are skipped, which leaves two players.
    EXPECT_THAT(MatchInfo::ReadPlayers(serial + "##{broken#" + serial), testing::ElementsAre(bot, bot));

    bot.name = "O'Neil \\#\"1\"\n";
    EXPECT_EQ(MatchInfo::ReadPlayers(MatchInfo::WritePlayers({bot})).at(0).name, "ONeil 1");
    // Letters beyond ASCII travel as they are: an escape's backslash would read as a quote.
    bot.name = "خلبان ۱۲ 飞行员";
    EXPECT_EQ(MatchInfo::ReadPlayers(MatchInfo::WritePlayers({bot})).at(0).name, bot.name);
}

TEST(MatchInfo, ReceivedIndexesStayInTheirTables) {
    LoadGameData();
    // Backslashes read as quotes, and the indexes fall back to defaults: slot2's 99 becomes 5.
    EXPECT_EQ(SharedPlayerData(R"({\id\:\a\,'team':8,'league':10,'fighter':20,'slot1':-1,'slot2':99,'slot3':16})"),
              SharedPlayerData("a", "", 0, 0, 0, 5, 10));
}
