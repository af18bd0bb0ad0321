/*
 * Runs the games carousel and the ranking screen against a local server or ready-made reply texts.
 * The carousel tests follow a banner from its list row through the download and the stored .dat
 * file to the picture shown. The ranking tests check that bad, empty or failed replies leave
 * earlier results in place.
 */
#include <gtest/gtest.h>

#include "data/CommonDB.h"
#include "net/ServerManager.h"
#include "platform/core/Text.h"
#include "platform/services/Files.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/common/GUIWaiting.h"
#include "ui/ranking/WidgetOurGames.h"
#include "ui/ranking/WidgetRanking.h"

namespace {

// The widths differ so that the width on show tells a downloaded picture from a stored one.
constexpr int ServedWidth = 32, CachedWidth = 16;

std::string Jpeg(int width) { return Image(width, 8, 200).EncodeJpeg(); }

/// The carousel, open on an empty list, and a server that answers every file with a picture but "Broken.jpg".
class OurGames : public testing::Test {
protected:
    void SetUp() override {
        BootToHangar();
        ServerManager::RouteTo(server_.Address());
        // Emptied before the popup opens, so that no banner is fetched before a test offers its
        // own.
        CommonDB::OurGames.clear();
        GUIManager::ShowPopupMessage(POPUP::OurGames);
        RunSeconds(0.5);
    }

    static WidgetOurGames& Popup() { return *GUIManager::Popup<WidgetOurGames>(); }
    // Gives 0 when there is no picture.
    static int ShownWidth() { return Popup().texMain->Picture ? Popup().texMain->Picture->Width() : 0; }

    // Replaces the list with one comma-separated row per banner, the banner's name being the third
    // field, and refreshes the popup.
    static void Offer(std::initializer_list<std::string> banners) {
        CommonDB::OurGames.clear();
        for (const std::string& banner : banners) CommonDB::OurGames.emplace_back("Game, bundle, " + banner + ", 0");
        Popup().UpdateGUIInfo();
    }

    // Counts file requests only, so that other calls to the server do not disturb the number.
    auto Downloads() {
        return std::ranges::count_if(server_.Requests(), [](const auto& request) {
            return request.Target.find("/files/") != std::string::npos;
        });
    }

private:
    FakeServer server_{[](const FakeServer::Request& request) {
        // A name with Broken in it gets a web page in place of a picture, as a sign-in page on a
        // public network would give.
        const bool broken = request.Target.find("Broken") != std::string::npos;
        return FakeServer::Answer(broken ? "<html>Sign in</html>" : Jpeg(ServedWidth));
    }};
};

TEST_F(OurGames, AnEmptyListSaysSoAndABannerIsDownloadedOnce) {
    Popup().Left_Clicked();
    EXPECT_TRUE(Popup().wdgNoGames->IsActive());

    // A.dat is where A.jpg is stored. The damaged copy must be replaced by one download, and the
    // second showing must use the repaired copy, so the count stays at 1.
    Files::Write("A.dat", "damaged");
    for (int showing = 0; showing < 2; ++showing) {
        Offer({"A.jpg"});
        RunFrames(5);
        EXPECT_EQ(ShownWidth(), ServedWidth);
        EXPECT_EQ(Downloads(), 1);
    }
}

TEST_F(OurGames, WhatIsNotABannerIsNeitherFetchedNorKept) {
    // Names that climb out of the folder, start at the root, lack the picture extension or carry a
    // query must not lead to any request.
    for (const char* path : {"../Out.jpg", "a/../../Out.jpg", "/tmp/Out.jpg", "settings.json", "A.jpg?x=.jpg"}) {
        Offer({path});
        RunFrames(5);
        EXPECT_EQ(Downloads(), 0) << path;
    }
    // This name is acceptable, so it is fetched once. What arrives is no picture, so nothing may
    // be stored or shown, and the waiting sign has to go.
    Offer({"Broken.jpg"});
    RunFrames(5);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_FALSE(Files::Exists("Broken.dat"));
    EXPECT_EQ(ShownWidth(), 0);
    EXPECT_FALSE(Popup().waiting->IsActive());
}

TEST_F(OurGames, ALateBannerIsKeptButNotShown) {
    // B is already stored at width 16, while A has to come from the server at width 32. The user
    // moves on to B before A arrives, so A is stored but the width on show must stay 16.
    Files::Write("B.dat", Jpeg(CachedWidth));
    Offer({"A.jpg", "B.jpg"});
    Popup().Right_Clicked();
    ASSERT_TRUE(RunUntil([] { return Files::Exists("A.dat"); }));
    EXPECT_EQ(ShownWidth(), CachedWidth);
}

TEST(Ranking, BothOfThePlayersPlacesAreShownWhicheverBoardOpens) {
    FakeServer server([](const FakeServer::Request& request) {
        // The board's number in the path decides the reply: 3 for the waves and 7 for anything
        // else, so the two labels cannot be mixed up unnoticed.
        const bool waves = request.Target.find("/leader_board/1/") != std::string::npos;
        return FakeServer::Answer(waves ? R"([{"myRank": 3}])" : R"([{"myRank": 7}])");
    });
    BootToHangar();
    ServerManager::RouteTo(server.Address());
    WidgetRanking& ranking = *GUIManager::Me->Ranking;
    GUIManager::ShowPopupMessage(POPUP::Ranking);
    EXPECT_TRUE(RunUntil([&] { return ranking.lblMyRankScore->Text == "7"; }, 5));
    EXPECT_TRUE(RunUntil([&] { return ranking.lblMyRankWave->Text == "3"; }, 5));
    EXPECT_TRUE(ranking.wdgLeaderBoard->IsActive());
    // The server ends with this test, so the route to it is dropped first.
    ServerManager::RouteTo("");
}

TEST(Ranking, ABadReplyFillsTheRowsBeforeItsFaultAndNoOthers) {
    BootToHangar();
    WidgetRanking& ranking = *GUIManager::Me->Ranking;
    // The score "many" in the second row is the fault. The row before it is filled, while that row
    // and the sound one after it stay empty. The first row also carries a league of 99, which ends
    // up as the sprite Rank 9.
    ranking.UpdateLeaderBoard("trophy", R"([{"myRank": 7},
        {"name": "a,b", "score": 1234, "xp": 0, "league_no": 99, "avatar_no": -1},
        {"name": "c", "score": "many", "xp": 0, "league_no": 0, "avatar_no": 0},
        {"name": "d", "score": 1, "xp": 0, "league_no": 0, "avatar_no": 0}])");
    // None of these holds a usable rank, so the 7 from the first reply must survive them all.
    for (const char* body : {"", "none", "{}", "[]", "[3]"}) ranking.UpdateLeaderBoard("trophy", body);
    EXPECT_EQ(ranking.lblMyRankScore->Text, "7");

    // A rank of -1 means no place and is shown as a dash.
    ranking.UpdateLeaderBoard("trophy", R"([{"myRank": -1}])");
    EXPECT_EQ(ranking.lblMyRankScore->Text, "-");
    EXPECT_EQ(ranking.TopPlayers[0]->lblPlayerName->Text, "a,b");
    EXPECT_EQ(ranking.TopPlayers[0]->lblPlayerTrophy->Text, "1,234");
    EXPECT_EQ(ranking.TopPlayers[0]->icnLeague->SpriteName, "Rank 9");
    EXPECT_EQ(ranking.TopPlayers[1]->lblPlayerName->Text, "");
    EXPECT_EQ(ranking.TopPlayers[2]->lblPlayerName->Text, "");
}

TEST(Ranking, AnEmptyBoardSaysSoUntilAPilotHoldsAPlace) {
    BootToHangar();
    WidgetRanking& ranking = *GUIManager::Me->Ranking;
    // Whether the empty-board signs are switched on, trophies first and waves second.
    const auto signs = [&] {
        return std::pair(ranking.objEmptyTrophies->IsSwitchedOn(), ranking.objEmptyWaves->IsSwitchedOn());
    };
    EXPECT_EQ(signs(), std::pair(false, false)) << "before any answer";
    ranking.UpdateLeaderBoard("trophy", R"([{"myRank": -1}])");
    EXPECT_EQ(signs(), std::pair(true, false));
    ranking.UpdateLeaderBoard("trophy", std::nullopt);
    EXPECT_EQ(signs(), std::pair(true, false)) << "a failed request changes nothing";

    ranking.UpdateLeaderBoard("trophy", R"([{"myRank": 1},
        {"name": "a", "score": 5, "xp": 0, "league_no": 0, "avatar_no": 0}])");
    EXPECT_EQ(signs(), std::pair(false, false));
    // A reply without pilots does not clear the rows, so the sign must stay off while they still
    // show someone.
    ranking.UpdateLeaderBoard("trophy", R"([{"myRank": -1}])");
    EXPECT_EQ(signs(), std::pair(false, false)) << "the rows keep their pilots";
}

}  // namespace
