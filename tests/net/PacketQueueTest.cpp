/*
 * Drives PacketManager's queue frame by frame against a local server and checks what goes out,
 * what the callbacks receive and what changes in the profile and settings. A test calls Serve or
 * AnswerAll to choose the replies, queues packets, and calls Finish to run frames until the queue
 * is empty. Keep gathers raw replies in order, with std::nullopt for a failure. The
 * DeferredChanges test works on a profile directly, without a server.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/DeferredChanges.h"
#include "net/PacketManager.h"
#include "net/ServerManager.h"
#include "platform/Engine.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "platform/services/Settings.h"
#include "platform/services/WallClock.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/GameData.h"
#include "support/LogCapture.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The request layer without the game's scenes, against a server that says what the test wants.
class Requests : public testing::Test {
protected:
    void SetUp() override {
        LoadGameData();
        Object::Create("Request Layer").Add<PacketManager>();
    }

    // Replaces the server and with it the list of requests, so Requests().at(0) is the first one
    // since the last call. The route must follow, as the new server has its own address.
    void Serve(FakeServer::Handler handler) { ServerManager::RouteTo(server.emplace(std::move(handler)).Address()); }
    void AnswerAll(const std::string& body, int status = 200) {
        Serve([=](auto&) { return FakeServer::Answer(body, status); });
    }
    void Finish() {
        ASSERT_TRUE(RunUntil([] { return PacketManager::PacketQueue.empty(); }));
    }
    ReplyCallback Keep() {
        return [this](const Reply& reply) { replies.push_back(reply); };
    }

    std::optional<FakeServer> server;
    std::vector<Reply> replies;
};

}  // namespace

TEST_F(Requests, GoOutInOrderAndOnlyStatus200IsAnAnswer) {
    Serve([](auto& request) { return FakeServer::Answer(request.Method, ParseInt(request.Body).value_or(200)); });
    LogCapture log;
    Time::Scale = 0;
    PacketManager::AddPacket({"PUT", PacketType::Offline, "first", "extra=1", Keep()});
    // Answered with the packaged text and no request, which is why six packets make five requests
    // and the second one sent is the throwing GET. The exception must not stop the queue.
    PacketManager::GetCommonDB("CommonDB.info", Keep());
    PacketManager::AddPacket(Packet::Get(PacketType::Offline, "throws", [](auto&) { throw std::runtime_error("!"); }));
    for (const char* status : {"201", "404", "200"})
        PacketManager::AddPacket(Packet::Put(PacketType::Online, "status", status, Keep()));
    Finish();

    EXPECT_THAT(replies, ElementsAre("PUT", CommonDB::PackagedText(), std::nullopt, std::nullopt, "PUT"));
    const auto sent = server->Requests();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].Target, "/api/Contrail/first?p=" + ServerManager::PortNo + "&extra=1");
    EXPECT_THAT(sent[0].Headers, HasSubstr("Content-Type: application/json"));
    EXPECT_EQ(sent[1].Method, "GET");
    EXPECT_TRUE(log.Has("http://" + ServerManager::IPAddress + ":80/api/Contrail/first?p="));
    EXPECT_FALSE(log.Has("extra=1"));
}

TEST_F(Requests, AnUnansweredHeadIsSentAgainAndEndsOnce) {
    std::promise<void> release;
    // Requests hang at the gate until the test opens it, and are then numbered in turn.
    Serve([gate = release.get_future().share(), count = 0](auto&) mutable {
        gate.wait();
        return FakeServer::Answer(std::to_string(++count));
    });
    PacketManager::ClientNew(Keep());
    PacketManager::AddPacket(Packet::Get(PacketType::Offline, "next", Keep()));

    // Like the frames of a real window, these do not wait for the network.
    const auto run = [](int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) Engine::Update(FrameSeconds);
    };
    // The time-out lies between 9 and 11 seconds of game time. The 30 seconds at scale 0 must not
    // count: an attempt made then would carry the old gold instead of 4321, since the body is
    // built when it is sent.
    run(9);
    Time::Scale = 0;
    run(30);
    Time::Scale = 1;
    GameManager::Client->SetMongoClient("gold", 4321);
    while (server->Requests().empty()) std::this_thread::yield();
    run(2);
    release.set_value();
    Finish();

    // The first attempt's late answer "1" ends the head, the "2" for its repeat is dropped, and
    // the next packet gets "3".
    EXPECT_THAT(replies, ElementsAre("1", "3"));
    EXPECT_THAT(server->Requests().at(1).Body, HasSubstr("\"gold\":4321"));
}

TEST_F(Requests, ThePingSetsTheClockByTheServerOrElseByTheDevice) {
    // POSIX counts offsets west of Greenwich as positive, so LOCAL-2 is two hours ahead of UTC,
    // the Zone added below.
    setenv("TZ", "LOCAL-2", 1);
    tzset();
    constexpr int Device = 1'000'000'000, ServerTime = 1'710'003'900, Zone = 2 * 3600;
    WallClock::Replace([] { return Device + 0.5; });
    // Text that is no date and a date too late for int seconds both leave the device's time in
    // force, and the callback still hears false.
    for (const auto& [reply, time] :
         {std::pair{"2024-03-09T17:05:00Z", ServerTime}, {"teatime", Device}, {"9999-01-01T00:00:00Z", Device}}) {
        AnswerAll(reply);
        std::optional<bool> answered;
        PacketManager::Ping([&](bool value) { answered = value; });
        Finish();
        EXPECT_EQ(answered, time == ServerTime);
        EXPECT_NEAR(GameManager::CurrentTimeRough(), time + Zone, 1) << reply;
    }
}

TEST_F(Requests, NoneToAPushDisownsOnlyTheIdThatItWasSentTo) {
    AnswerAll("none");
    // The id changes while this push waits, so "none" speaks of the earlier id and "issued" stays.
    // The unknown key is left out of the body.
    PacketManager::ClientUpdate({"name", "no_such_key", "gold"});
    GameClient::SetMainId("issued");
    Finish();
    EXPECT_TRUE(Settings::Has("ClientId"));
    EXPECT_EQ(server->Requests().at(0).Body,
              Format(R"({"name":"{0}","gold":{1}})", GameManager::Client->name, GameManager::Client->gold));

    // Under status 502 the same word is a failure, not an answer about the id.
    AnswerAll("none", 502);
    PacketManager::ClientUpdate();
    Finish();
    EXPECT_TRUE(Settings::Has("ClientId"));

    AnswerAll("none");
    PacketManager::ClientUpdate();
    Finish();
    EXPECT_FALSE(Settings::Has("ClientId"));
    EXPECT_EQ(server->Requests().at(0).Body, GameManager::Client->MongoClient.ToJson());
}

TEST_F(Requests, APushTheServerRefusesFailsAtOnceAndTheNextPushCarriesTheChange) {
    // Declared before the server process, so that the folder is destroyed after the process that
    // uses it.
    const TempFolder data;
    const ServerProcess real(data.Path());
    ServerManager::RouteTo(real.Address());
    PacketManager::ClientNew(Keep());
    Finish();
    GameClient::SetMainId(ParseJson(replies.at(0).value()).value().at("client_id"));

    GameManager::Client->gold = 1234;
    GameManager::Client->name = std::string(100'000, 'n');  // more than the server reads of a request
    const auto sent = std::chrono::steady_clock::now();
    PacketManager::ClientUpdate(Keep(), {"name", "gold"});
    Finish();
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(3)) << "not the game's own time-out";
    EXPECT_EQ(replies.at(1), std::nullopt);
    EXPECT_TRUE(Settings::Has("ClientId"));
    GameClient stored;
    stored.LoadFromPrefs();
    EXPECT_EQ(stored.gold, 1234);

    // This push names no keys, and it must also bring over the gold that the refused push did not.
    GameManager::Client->name = "Ada";
    PacketManager::ClientUpdate(Keep());
    Finish();
    EXPECT_EQ(replies.at(2), "ok");
    PacketManager::AddPacket(Packet::Get(PacketType::Offline, "client_id/" + GameClient::MainId(), Keep()));
    Finish();
    EXPECT_THAT(replies.at(3).value(), HasSubstr(R"("gold":1234)"));
}

TEST_F(Requests, DeferredChangesAreSetThenAddedThenPushed) {
    // A single request means that only the fetch went out: with nothing to apply, no push follows.
    for (const char* nothing : {"none", "<html>", "[]", R"({"later_set": "", "later_add": null})"}) {
        AnswerAll(nothing);
        PacketManager::ClientLaterUpdate();
        Finish();
        EXPECT_EQ(server->Requests().size(), 1u) << nothing;
    }

    // The addition stands first in the text but is applied last: 100 is set, then 5 is added,
    // which gives 105. The other order would end at 100.
    AnswerAll(R"({"later_add": "{\"gold\": \"int$5\"}", "later_support": "Hello",
                  "later_set": "{\"gold\": \"int$100\", \"name\": \"string$abc\"}"})");
    Settings::SetInt("SupportSent", 1);
    PacketManager::ClientLaterUpdate();
    Finish();
    EXPECT_EQ(GameManager::Client->name, "abc");
    EXPECT_THAT(server->Requests().at(1).Body, HasSubstr("\"gold\":105"));
    EXPECT_EQ(Settings::GetString("SupportAnswer"), "Hello");
    EXPECT_EQ(Settings::GetInt("SupportSent", -1), 0);
}

TEST_F(Requests, DeferredChangesThatCameBeforeAreNotAppliedAgain) {
    GameClient& client = *GameManager::Client;
    const int gold = client.gold;
    const auto changes = [](int mark) {
        return R"({"later_add": "{\"gold\": \"int$5\"}", "later_set": "{\"client_old_id\": \"int$)" +
               std::to_string(mark) + R"(\"}"})";
    };
    AnswerAll(changes(7));
    // Both fetches bring mark 7 in client_old_id. The first stores it, and the second finds it
    // already held and adds nothing. Mark 8 then counts as new.
    PacketManager::ClientLaterUpdate();
    PacketManager::ClientLaterUpdate();
    Finish();
    EXPECT_EQ(client.gold, gold + 5);
    EXPECT_EQ(client.client_old_id, 7);

    AnswerAll(changes(8));
    PacketManager::ClientLaterUpdate();
    Finish();
    EXPECT_EQ(client.gold, gold + 10);
}

TEST(DeferredChanges, SkipWhatTheKeyCannotHold) {
    // Starting from 100, a whole float counts and a sum beyond INT32_MAX stops there, while a
    // fraction, text, a missing value and the type long leave the gold alone. Quotes around an
    // entry are ignored.
    const std::pair<const char*, int> cases[] = {{"\\\"int$-30\\\"", 70},
                                                 {"int$2147483647", INT32_MAX},
                                                 {"float$2", 102},
                                                 {"float$0.5", 100},
                                                 {"string$abc", 100},
                                                 {"int$x", 100},
                                                 {"int", 100},
                                                 {"long$5", 100}};
    LoadGameData();
    for (const auto& [entry, gold] : cases) {
        GameClient client;
        client.gold = 100;
        // Add works on MongoClient, so the gold must be copied there first.
        client.UpdateMongoClient();
        DeferredChanges::Add(client, std::string(R"({"other": "int$1", "gold": ")") + entry + "\"}");
        EXPECT_EQ(client.MongoClient.Int("gold", -1), gold) << entry;
        EXPECT_FALSE(client.MongoClient.Has("other"));
    }
}

TEST_F(Requests, DeferredChangesThatTheProfileCannotHoldLeaveThePlayersOwnValue) {
    GameClient& client = *GameManager::Client;
    client.fighter_id = 3;
    client.reward_day = 2;
    client.avatar_no = 4;
    client.missile_slot_2 = 6;
    // Each key is judged alone: 999 is refused and fighter 3 stays, so the addition of 4 makes 7.
    // Slot 2 refuses 2, while slot 3 takes 12.
    AnswerAll(
        R"({"later_set": "{\"fighter_id\": \"int$999\", \"reward_day\": \"int$9\", \"avatar_no\": \"int$-3\", )"
        R"(\"missile_slot_2\": \"int$2\", \"missile_slot_3\": \"int$12\"}", "later_add": "{\"fighter_id\": \"int$4\"}"})");
    PacketManager::ClientLaterUpdate();
    Finish();
    EXPECT_THAT((std::array{client.fighter_id, client.reward_day, client.avatar_no, client.missile_slot_2,
                            client.missile_slot_3}),
                ElementsAre(7, 2, 4, 6, 12));
}

TEST_F(Requests, OtherPlayersComeAsListsOrNotAtAll) {
    std::optional<PacketManager::ClientIds> ids;
    std::optional<PacketManager::PlayerRecords> records;
    const auto loaded = std::make_shared<GameClient>();
    // Gives one reply to three questions. The list callbacks run for unusable replies too, with an
    // empty optional, which clears what the round before left.
    const auto ask = [&](const char* reply) {
        AnswerAll(reply);
        PacketManager::FindOpponents(3, 8, [&](auto& found) { ids = found; });
        PacketManager::ClientMultiLoad({"a"}, "name", "score", -1, [&](auto& found) { records = found; });
        PacketManager::ClientLoad("a", loaded, Keep());
        Finish();
    };

    ask("[]");
    EXPECT_TRUE(ids && ids->empty() && records && records->empty());
    ask(R"(["a", "b"])");
    EXPECT_THAT(ids.value(), ElementsAre("a", "b"));
    EXPECT_FALSE(records);
    ask(R"([{"name": "Ada", "score": 5}])");
    EXPECT_FALSE(ids);
    EXPECT_EQ(records.value().at(0), (PacketManager::PlayerRecord{{"name", "Ada"}, {"score", "5"}}));
    // An object suits only ClientLoad. The plain text after it changes nothing in loaded, though
    // the callback still gets the raw reply.
    ask(R"({"score": 77})");
    EXPECT_FALSE(ids || records);
    ask("locked out");
    EXPECT_EQ(loaded->score, 77);
    EXPECT_EQ(replies.back(), "locked out");
}
