/*
 * Runs the game through finding, starting and playing online matches, and checks what they cost,
 * what the game announces and which events it refuses. The BotMatch tests need no match server and
 * watch a search turn into a match of bots after a wait. The MatchServer tests use a local
 * Socket.IO server: Join comes once the game or mission is up, Deliver hands over one event, and
 * Await catches what the game sends. RealtimeManager, MissionManager and MatchInfo keep state in
 * statics, so the order of steps matters.
 */
#include <gmock/gmock.h>

#include "combat/AbstractMissile.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "net/RealtimeManager.h"
#include "net/ServerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "platform/services/socketio/SocketIOClient.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Mission.h"
#include "support/SocketIOServer.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/operations/WidgetOnlineSearch.h"

namespace {

SharedPlayerData Self() { return SharedPlayerData::FromProfile(); }

/// Another person's fighter, which only events move.
SharedPlayerData Peer(std::string id, int team) {
    SharedPlayerData peer = Bot(0, team);
    peer.id = std::move(id);
    return peer;
}

// The operation and mission are text, so a test can also send one that is no number.
std::string StartEvent(const std::string& operation, const std::string& mission, const std::string& players) {
    return DumpJson({{"match", "m"}, {"operation", operation}, {"lvlNo", mission}, {"playersData", players}});
}

// The team is part of the search because one id may fly in two teams, as "twin" does below. Empty
// places in the list are skipped, and a missing fighter throws, since a reference cannot be null.
AIAirForce& FighterOf(const std::string& id, int team) {
    for (AIAirForce* fighter : MissionManager::Me->AIAirForces)
        if (fighter && fighter->MyPilot->id == id && fighter->MyPilot->Team == team) return *fighter;
    throw std::runtime_error("no such fighter");
}

class MatchServer : public testing::Test {
protected:
    void Join() {
        RealtimeManager::socketIO->Url = server.Url();
        RealtimeManager::Connect();
        RealtimeManager::socketIO->On("mark", [this](const std::string&) { marked_ = true; });
        ASSERT_TRUE(RunUntilPeer([] { return RealtimeManager::socketIO->IsConnected(); }));
    }
    /// Returns once the game has handled the event.
    void Deliver(const std::string& event, const std::string& json) {
        // Events are handled in the order sent, so once the mark arrives the event before it is
        // done. The flag is cleared first, or an earlier mark would end the wait.
        marked_ = false;
        server.Emit(event, json);
        server.Emit("mark", "{}");
        ASSERT_TRUE(RunUntilPeer([this] { return marked_; }));
    }
    void ExpectDropped(const std::string& event, const std::string& json) {
        LogCapture log;
        Deliver(event, json);
        EXPECT_TRUE(log.Has("Dropped the match event " + event)) << json;
    }

    SocketIOServer server;

private:
    bool marked_ = false;
};

}  // namespace

TEST(BotMatch, OnlyAnOnlineSearchThatStaysOpenStartsAMatchAndItCostsOneUnit) {
    BootToHangar();
    const int energy = CommonDB::EnergyCurrentAmount();
    // Disconnect calls off the waiting match, and a search for EndlessOperation starts none, so
    // five seconds later the game is still at Home.
    RealtimeManager::StartMatchMaking(MissionManager::TeamOperation);
    RealtimeManager::Disconnect();
    RunSeconds(0.1);
    RealtimeManager::StartMatchMaking(MissionManager::EndlessOperation);
    RunSeconds(5);
    EXPECT_TRUE(GUIManager::IsCurrent(SECTION::Home));

    // Backing out of the search calls its match off, however far its wait has gone.
    GUIManager::ShowPopupMessage(POPUP::OnlineSearch, "2");
    RunSeconds(3.8);
    GUIManager::GoBacK();
    RunSeconds(5);
    EXPECT_TRUE(GUIManager::IsCurrent(SECTION::Home));
    EXPECT_EQ(GameManager::GameMode, GameMODE::Hangar);
    EXPECT_EQ(CommonDB::EnergyCurrentAmount(), energy);

    // A second request takes the place of the first.
    GUIManager::ShowPopupMessage(POPUP::OnlineSearch, "2");
    RunSeconds(1);
    // The new request starts the wait afresh: 4.8 seconds after the first search nothing is spent
    // yet, and the match that follows is the naval one.
    RealtimeManager::StartMatchMaking(MissionManager::NavalOperation);
    RunSeconds(3.8);
    EXPECT_EQ(CommonDB::EnergyCurrentAmount(), energy);
    ASSERT_TRUE(RunUntil([] { return GameManager::GameMode == GameMODE::StrikeBegining; }));
    EXPECT_EQ(CommonDB::EnergyCurrentAmount(), energy - 1);
    EXPECT_EQ(MissionManager::OperationUID, MissionManager::NavalOperation);
    EXPECT_EQ(MissionManager::MissionNo, 6);
    EXPECT_EQ(MissionManager::OnlinePlayers.size(), 8u);
}

TEST(BotMatch, WithTheEnergyStoreEmptyTheEnergyOfferOpensInsteadAndNothingIsSpent) {
    BootToHangar();
    // An energy_time of now leaves no charged unit; finding the same value at the end shows that
    // nothing was taken.
    const int emptied = GameManager::Client->energy_time = GameManager::CurrentTimeRough();
    ASSERT_EQ(CommonDB::EnergyCurrentAmount(), 0);
    GUIManager::ShowPopupMessage(POPUP::OnlineSearch, "2");
    RunSeconds(5);
    EXPECT_TRUE(GUIManager::IsCurrent(SECTION::Home));
    EXPECT_EQ(GUIManager::CurrentPopup->Popup, POPUP::FillEnergy);
    EXPECT_EQ(GameManager::Client->energy_time, emptied);
}

TEST_F(MatchServer, TheHostFillsTheBotsAndItsAnnouncementStartsTheMatch) {
    BootToHangar();
    Join();
    GUIManager::ShowPopupMessage(POPUP::OnlineSearch, "1");
    RunSeconds(0.1);
    // A proposed seat sets only an id and a team; the host has to supply the name and the fighter.
    SharedPlayerData seat;
    seat.id = "bot-0";
    seat.team = 4;
    // One side may well outnumber the other.
    const std::vector<SharedPlayerData> seats{Self(), seat, seat, seat, seat, seat};
    const auto proposal = [&](const std::string& match, const std::string& host) {
        return DumpJson(
            {{"matchId", match}, {"host", host}, {"operation", "3"}, {"playersData", MatchInfo::WritePlayers(seats)}});
    };
    // Somebody else is host here, so the game shows that a match was found and does not take the
    // host's part.
    Deliver("requestMatch", proposal("theirs", "somebody"));
    EXPECT_FALSE(MatchInfo::IamHost);
    EXPECT_EQ(RealtimeManager::MatchInfo::OperationUID, 3);
    EXPECT_TRUE(WidgetOnlineSearch::Me->objConnecting->IsActive());
    EXPECT_TRUE(WidgetOnlineSearch::Me->FoundSound->IsPlaying());

    // No game server runs, so there are no opponents to copy.
    Deliver("requestMatch", proposal("ours", GameClient::MainId()));
    const auto announcement = server.Await("startMatch");
    ASSERT_TRUE(announcement);
    const Json fields = *ParseJson(*announcement);
    EXPECT_EQ(fields["match"], "ours");
    EXPECT_EQ(fields["lvlNo"], "0");
    const auto players = MatchInfo::ReadPlayers(fields["playersData"].get<std::string>());
    ASSERT_EQ(players.size(), seats.size());
    EXPECT_EQ(players[0], Self());
    for (size_t n = 1; n < players.size(); ++n) {
        EXPECT_NE(players[n].name, "");
        EXPECT_EQ(players[n].team, 4);
    }

    // The host, too, starts on the startMatch event, here its own announcement sent back, and the
    // unit is spent then.
    const int energy = CommonDB::EnergyCurrentAmount();
    Deliver("startMatch", *announcement);
    ASSERT_TRUE(RunUntil([] { return GameManager::GameMode == GameMODE::StrikeBegining; }));
    EXPECT_EQ(CommonDB::EnergyCurrentAmount(), energy - 1);
    EXPECT_EQ(MissionManager::OperationUID, 3);
    EXPECT_EQ(FighterOf("bot-0", 4).MyProps.UID, players[1].fighter);
}

TEST_F(MatchServer, TheHostSeatsTheOpponentsByTheirPlaceInTheProposal) {
    BootToHangar();
    // The records come in the order of the proposed seats, the host's own place included.
    const auto record = [](const char* name) {
        return Json{{"name", name},          {"score", "0"},          {"fighter_id", "1"},
                    {"missile_slot_1", "0"}, {"missile_slot_2", "5"}, {"missile_slot_3", "10"}};
    };
    // Four records answer for five seats, and record n belongs to seat n: Alpha goes to 1 and
    // Charlie to 3. Bravo falls on the human at 2 and is not used, and seat 4 is left with a
    // made-up pilot name.
    FakeServer game([&](const FakeServer::Request& request) {
        if (request.Target.find("/find_opp/") != std::string::npos) return FakeServer::Answer(R"(["a","b","c","d"])");
        if (request.Target.find("/clients") != std::string::npos)
            return FakeServer::Answer(
                DumpJson(Json::array({record("Host"), record("Alpha"), record("Bravo"), record("Charlie")})));
        return FakeServer::Answer("{}");
    });
    ServerManager::RouteTo(game.Address());
    Join();
    const std::vector<SharedPlayerData> seats{Self(), Bot(0, 4), Peer("human", 4), Bot(1, 0), Bot(2, 4)};
    Deliver("requestMatch", DumpJson({{"matchId", "m"},
                                      {"host", GameClient::MainId()},
                                      {"operation", "2"},
                                      {"playersData", MatchInfo::WritePlayers(seats)}}));
    const auto announcement = server.Await("startMatch");
    ASSERT_TRUE(announcement);
    const auto players = MatchInfo::ReadPlayers((*ParseJson(*announcement))["playersData"].get<std::string>());
    ASSERT_EQ(players.size(), seats.size());
    EXPECT_EQ(players[0], Self());
    EXPECT_EQ(players[1].name, "Alpha");
    EXPECT_EQ(players[1].fighter, 1);
    EXPECT_EQ(players[2], seats[2]);
    EXPECT_EQ(players[3].name, "Charlie");
    EXPECT_THAT(players[4].name, testing::MatchesRegex("Pilot [0-9]{4}"));
}

TEST_F(MatchServer, AMatchFromTheServerTakesThePlaceOfTheBotsThatWait) {
    BootToHangar();
    Join();
    const int energy = CommonDB::EnergyCurrentAmount();
    // The bots' wait has begun but not ended when the server's match arrives. Twice the delay then
    // passes, to show that no second match starts or is paid for.
    RealtimeManager::StartMatchMaking(MissionManager::TeamOperation);
    RunFrames(2);
    Deliver("startMatch", StartEvent("3", "0", MatchInfo::WritePlayers({Self()})));
    RunSeconds(2 * RealtimeManager::BotMatchDelay);
    EXPECT_EQ(MissionManager::OperationUID, MissionManager::FreeForAllOperation);
    EXPECT_EQ(CommonDB::EnergyCurrentAmount(), energy - 1);
}

TEST_F(MatchServer, AnUnsoundMatchCostsNothingAndLeavesTheScreen) {
    BootToHangar();
    Join();
    const int energy = CommonDB::EnergyCurrentAmount();
    const std::string self = MatchInfo::WritePlayers({Self()});
    // Changes one field of an otherwise sound bot, so that its list fails for a single reason.
    const auto with = [&](int SharedPlayerData::*field, int value) {
        SharedPlayerData bot = Bot(0, 4);
        bot.*field = value;
        return self + MatchInfo::WritePlayers({bot});
    };
    // The later lists hold a record cut short, the player twice, the player not at all, and seven
    // bots crowded into team 0. ReadPlayers skips a broken record, but a match that contains one
    // is dropped whole.
    for (const std::string& players :
         {with(&SharedPlayerData::team, 8), with(&SharedPlayerData::fighter, 20), with(&SharedPlayerData::slot1, -1),
          with(&SharedPlayerData::slot2, 17), with(&SharedPlayerData::slot3, 17), self + "{'id':#", self + self,
          MatchInfo::WritePlayers({Bot(0, 4)}), self + MatchInfo::WritePlayers(std::vector(7, Bot(0, 0)))})
        ExpectDropped("startMatch", StartEvent("2", "0", players));
    // Next come operations and missions out of range or not numeric, and JSON that is no object or
    // lacks the fields.
    for (const std::string& json : {StartEvent("5", "0", self), StartEvent("x", "0", self), StartEvent("2", "16", self),
                                    StartEvent("2", "-1", self), std::string("[1]"), std::string("{}")})
        ExpectDropped("startMatch", json);
    ExpectDropped("requestMatch", R"({"matchId":"m","host":"h","operation":"9","playersData":""})");

    EXPECT_TRUE(GUIManager::IsCurrent(SECTION::Home));
    EXPECT_EQ(CommonDB::EnergyCurrentAmount(), energy);
    // Joined so that one check covers both: a dropped match must leave nothing in these statics.
    EXPECT_EQ(MatchInfo::PlayersData + MatchInfo::MatchId, "");
}

TEST_F(MatchServer, PositionsShotsAndRespawnsTravelDuringAMatch) {
    // The twins share one id in teams 0 and 4, and ace is there to show that others do not follow
    // their events.
    StartMission(
        {.Operation = MissionManager::TeamOperation, .Others = {Peer("twin", 0), Peer("twin", 4), Peer("ace", 4)}});
    MatchInfo::MatchId = "m";
    Join();
    const auto report = server.Await("pos");
    ASSERT_TRUE(report);
    EXPECT_EQ((*ParseJson(*report))["id"], GameClient::MainId());
    EXPECT_EQ(Split((*ParseJson(*report))["xyz"].get<std::string>(), ',').size(), 3u);

    // Game time stands still, so that nothing depends on how long the server takes.
    Time::Scale = 0;
    const Vec3 goal{1.5f, 200, -3};
    Deliver("pos", R"({"id":"twin","xyz":"1.5,200,-3"})");
    // Too few numbers, not a number, infinity, and 1e39, which overflows a float. 1e38 still fits
    // a float but is refused as well. The goal from the first event must survive them all.
    for (const char* xyz : {"1,2", "nan,0,0", "0,inf,0", "0,0,1e39", "1e38,0,0"})
        ExpectDropped("pos", DumpJson({{"id", "twin"}, {"xyz", xyz}}));
    EXPECT_EQ(FighterOf("twin", 0).GoalPos, goal);
    EXPECT_EQ(FighterOf("twin", 4).GoalPos, goal);
    EXPECT_NE(FighterOf("ace", 4).GoalPos, goal);

    const auto shot = [](const std::string& slot, const std::string& target) {
        return DumpJson({{"id", "ace"}, {"slot", slot}, {"target", target}});
    };
    // A slot out of range drops the event. An unknown target does not have to, but it must add no
    // missile to the two counts below.
    ExpectDropped("shot", shot("5", GameClient::MainId()));
    Deliver("shot", shot("1", "nobody"));
    Deliver("shot", shot("2", "nobody"));
    Deliver("shot", shot("2", GameClient::MainId()));
    Deliver("shot", shot("2", "twin"));
    EXPECT_EQ(AbstractMissile::HomingOn(*Player::Me).size(), 1u);
    EXPECT_EQ(AbstractMissile::HomingOn(FighterOf("twin", 4)).size(), 1u);

    // A respawn is announced with the id and the match alone, without a position.
    MissionManager::Me->SpawnPlayer(Player::Me->MyOnlinePlayer, true);
    EXPECT_EQ(server.Await("respawn"), DumpJson({{"id", GameClient::MainId()}, {"match", "m"}}));
}
