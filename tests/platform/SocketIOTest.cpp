#include <gtest/gtest.h>

#include <thread>

#include "platform/core/World.h"
#include "platform/services/socketio/Endpoint.h"
#include "platform/services/socketio/SocketIOClient.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/SocketIOServer.h"

namespace {

class SocketIO : public testing::Test {
protected:
    SocketIO() {
        client.ReconnectDelay = 0.05f;
        client.On("pos", [this, mainThread = std::this_thread::get_id()](const std::string& json) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            received.push_back(json);
        });
    }

    bool Becomes(bool connected) {
        return RunUntilPeer([&] { return client.IsConnected() == connected; });
    }
    bool ConnectTo(const std::string& url) {
        client.Url = url;
        client.Connect();
        return Becomes(true);
    }
    bool Receives(size_t count) {
        return RunUntilPeer([&] { return received.size() >= count; });
    }

    SocketIOClient& client = Object::Create("Channel").Add<SocketIOClient>();
    std::vector<std::string> received;
};

}  // namespace

TEST_F(SocketIO, EventsTravelBothWaysWholeAndInOrderWhateverTheProxy) {
    setenv("http_proxy", "127.0.0.1:9", 1);
    SocketIOServer server;
    ASSERT_TRUE(ConnectTo("http://localhost:" + std::to_string(server.Port())));
    client.Connect();

    const std::string large(200000, 'x');
    client.Emit("pos", {{"id", "خلبان \"7\""}, {"xyz", "1,2,3"}});
    client.Emit("pos", {{"id", large}});
    client.Emit("respawn", {});
    EXPECT_EQ(server.Await("pos"), R"({"id":"خلبان \"7\"","xyz":"1,2,3"})");
    EXPECT_TRUE(server.Await("pos") == R"({"id":")" + large + R"("})");
    EXPECT_EQ(server.Await("respawn"), "{}");
    EXPECT_TRUE(server.Await("connection"));
    EXPECT_FALSE(server.Await("connection", 0)) << "connecting twice made two connections";

    const std::vector<std::string> sent = {R"({"z":"飞","a":2})", '"' + large + '"', "[]"};
    server.Emit("unheard", "1");
    for (const std::string& json : sent) server.Emit("pos", json);
    ASSERT_TRUE(Receives(sent.size()));
    EXPECT_TRUE(received == sent);
}

TEST_F(SocketIO, MalformedPacketsAreDroppedAndTheConnectionGoesOn) {
    LogCapture log;
    SocketIOServer server;
    ASSERT_TRUE(ConnectTo(server.Url()));
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const char* packet : {"2", "2[]", "2[1]", "2{}", R"(2["pos",)", R"(2/other,["pos",1])", "9"})
        server.SendRaw(packet);
    server.SendRaw(R"(2["pos",)" + deep + "]");
    server.SendRaw(R"(217["pos"])");
    ASSERT_TRUE(Receives(1));
    EXPECT_EQ(received, std::vector<std::string>{"null"});
    EXPECT_TRUE(log.Has("malformed"));
}

TEST_F(SocketIO, AnswersPingsAndNoticesASilentServer) {
    SocketIOServer server(0, 100, 900);
    ASSERT_TRUE(ConnectTo(server.Url()));
    EXPECT_FALSE(server.Await("disconnect", 2));
    server.SetFrozen(true);
    EXPECT_TRUE(Becomes(false));
    server.SetFrozen(false);
    EXPECT_TRUE(Becomes(true));
}

TEST_F(SocketIO, ComesBackAfterBeingDismissedOrLosingTheServer) {
    std::optional<SocketIOServer> server(std::in_place);
    ASSERT_TRUE(ConnectTo(server->Url()));
    ASSERT_TRUE(server->Await("connection"));
    server->DismissClients();
    EXPECT_TRUE(server->Await("connection"));

    const int port = server->Port();
    server.reset();
    ASSERT_TRUE(Becomes(false));
    client.Emit("pos", {{"id", "stale"}});
    server.emplace(port);
    ASSERT_TRUE(Becomes(true));
    client.Emit("pos", {{"id", "fresh"}});
    EXPECT_EQ(server->Await("pos"), R"({"id":"fresh"})");
}

TEST_F(SocketIO, ClosingDropsWhatHasArrivedAndKeepsTheHandlers) {
    SocketIOServer server;
    ASSERT_TRUE(ConnectTo(server.Url()));
    server.Emit("pos", "1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    client.Close();
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(server.Await("disconnect"));

    ASSERT_TRUE(ConnectTo(server.Url()));
    server.Emit("pos", "2");
    ASSERT_TRUE(Receives(1));
    EXPECT_EQ(received, std::vector<std::string>{"2"});
}

// Waiting out the delay below would run into the test's own time limit.
TEST_F(SocketIO, NeitherAFrozenNorAnAbsentServerHoldsUpTheExit) {
    SocketIOServer server;
    server.SetFrozen(true);
    for (const std::string& url : {server.Url(), std::string("ws://127.0.0.1:9")}) {
        auto& other = Object::Create("Other").Add<SocketIOClient>();
        other.Url = url;
        other.ReconnectDelay = 3600;
        other.Connect();
        other.Close();
        other.Connect();
        other.Emit("pos", {});
        EXPECT_FALSE(RunUntilPeer([&] { return other.IsConnected(); }, 0.2));
    }
    World::Clear();
}

TEST(SocketIOAddress, OnlyPlainWebSocketAddressesAreAccepted) {
    EXPECT_EQ(Endpoint::Parse("ws://match.test:4567/socket.io/")->Port, 4567);
    EXPECT_EQ(Endpoint::Parse("http://match.test")->Port, 80);
    for (const char* url : {"", "match.test", "ws://", "ws://:80", "ws://a:0", "ws://a:70000", "ws://a:x", "wss://a"})
        EXPECT_FALSE(Endpoint::Parse(url)) << url;
}
