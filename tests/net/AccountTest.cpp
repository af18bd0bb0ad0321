/*
 * Runs the whole game against a server process, and in places a scripted fake one, to check how an
 * account is created, pushed, restored and moved to another device. PacketManager's requests wait
 * in a queue, and Finish runs the game until it is empty, so results are checked after that. Ask
 * goes round the queue to put data on the server or read what it holds, while a spy keeps the
 * toasts. Ids, settings and the profile's JSON are then compared to show that an account was taken
 * over as a whole or left alone.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "data/AppStore.h"
#include "data/Cipher.h"
#include "data/CommonDB.h"
#include "data/Configuration.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/ServerManager.h"
#include "platform/Engine.h"
#include "platform/core/Text.h"
#include "platform/services/Files.h"
#include "platform/services/Settings.h"
#include "support/FakeServer.h"
#include "support/Fetch.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/common/WidgetToast.h"

using testing::HasSubstr;

namespace {

/// The whole game against a real server.
class Accounts : public testing::Test {
protected:
    // Keeps the latest text instead of showing it, so a test can read it once the queue is empty.
    struct ToastSpy : WidgetToast {
        void Show(float, const std::string& text) override { Text = text; }
        std::string Text;
    };

    // Done before any boot, so that the game's first requests already go to this test's server.
    void SetUp() override { ServerManager::RouteTo(server.Address()); }

    void Boot() {
        BootToHangar();
        // The spy sits on an inactive object that is kept across scenes, so the pointer in
        // GUIManager outlasts a scene change.
        Object& off = Object::Create("Toast Spy");
        off.SetActive(false);
        off.KeepAcrossScenes();
        GUIManager::Me->ToastScreen = toast = off.Add<ToastSpy>();
    }

    static void Finish() {
        ASSERT_TRUE(RunUntil([] { return PacketManager::PacketQueue.empty(); }));
    }
    // A reply that is not a JSON object becomes an empty map, and lookups then give their defaults
    // instead of failing.
    static ValueMap Ask(const std::string& path, std::optional<std::string> body = {}) {
        return ValueMap::TryFromJson(Fetch({ServerManager::AddressOf(path), 30, body}).Body).value_or(ValueMap());
    }
    // A code is an invite id, which gives the client number, then a dash and a numeric password.
    // Both parts must be there and the second must parse, or at() or value() throws.
    static void Restore(const std::string& code) {
        const auto parts = Split(code, '-');
        PacketManager::ClientRestore(GameClient::InvID2ClientNo(parts.at(0)), ParseInt(parts.at(1)).value());
        Finish();
    }

    // Declared before the server, which is given its path. Members are destroyed in reverse order,
    // so the server goes before the folder it works in.
    TempFolder folder;
    ServerProcess server{folder.Path()};
    Handle<ToastSpy> toast;
};

}  // namespace

TEST_F(Accounts, AreCreatedPushedRankedAndPaidForAnInviteOnce) {
    Boot();
    GameClient& client = *GameManager::Client;
    client.score = 250;
    PacketManager::ClientChangeName("A#d,a");
    PacketManager::ClientUpdate({"score"});
    // The callback fills this while Finish runs, so it has to live until then.
    Reply board;
    PacketManager::LeaderBoard(0, [&](const Reply& reply) { board = reply; });
    Finish();
    EXPECT_THAT(board.value(), HasSubstr(R"([{"myRank":1},{"name":"Ada","score":250,)"));

    const int gold = client.gold;
    // Plays the friend's part by reporting a redeemed invite straight to the server.
    Ask(Format("client_inv/{0}/{1}", GameClient::MainNo(), CommonDB::InviteRedeemGold), "{}");
    // Two updates in a row could collect the reward twice; the gold may rise by InviteRedeemGold
    // once.
    PacketManager::ClientLaterUpdate();
    PacketManager::ClientLaterUpdate();
    Finish();
    EXPECT_EQ(client.gold, gold + CommonDB::InviteRedeemGold);
    EXPECT_EQ(Ask("client_id/" + GameClient::MainId()).ToJson(), client.MongoClient.ToJson());
}

TEST_F(Accounts, ARestoreSwapsThemAndLosesNeither) {
    Boot();
    GameClient& client = *GameManager::Client;
    const std::string ownCode = GameClient::MainUsername();
    const ValueMap other = Ask("client", R"({"name": "Bo", "gold": 9, "inv_redeem": true, "fighters_data": "L1;L1;"})");

    // Progress that the server has missed.
    ServerManager::RouteTo("127.0.0.1:1");
    // This push has nowhere to arrive, so an xp of 777 exists on the device alone. The restore of
    // the other account has to deliver it first, or the return at the end would not bring it back.
    client.xp = 777;
    PacketManager::ClientUpdate({"xp"});
    Finish();
    ServerManager::RouteTo(server.Address());
    const std::string ownProfile = client.MongoClient.ToJson();

    Restore(ownCode);
    EXPECT_EQ(toast->Text, GameDic::tr(Dic::inv_my_code));
    // Ten characters keep the dash but cut the number after it, so the code is well formed and
    // still wrong.
    Restore(other.Text("client_un", "").substr(0, 10));
    EXPECT_EQ(toast->Text, GameDic::tr(Dic::restore_incorrect_id));

    Restore(other.Text("client_un", ""));
    EXPECT_EQ(toast->Text, GameDic::tr(Dic::restart_to_take_effect));
    EXPECT_EQ(GameClient::MainId(), other.Text("client_id", ""));
    EXPECT_EQ(GameClient::MainUsername(), other.Text("client_un", ""));
    EXPECT_EQ(GameClient::MainNo(), other.Int("client_no", -1));
    // Loaded afresh from the settings, which shows that the restored profile was stored and not
    // just held in memory.
    GameClient stored;
    stored.LoadFromPrefs();
    EXPECT_TRUE(stored.name == "Bo" && stored.gold == 9 && stored.inv_redeem && stored.fighters_data[1].Level == 1);
    // The other account was created without an xp, so it must get the default and not the 777 of
    // the account it replaced.
    EXPECT_EQ(stored.xp, GameClient::DefaultClient->xp);

    Restore(ownCode);
    EXPECT_EQ(client.MongoClient.ToJson(), ownProfile);
}

TEST_F(Accounts, ADamagedIdAloneMakesANewClientAndTheOldOneCanComeBack) {
    // An account that this device had before its id was damaged.
    const AppStore store = AppStore::Configured();
    // Ask is used before the game has booted, so the server fields are filled from the store's
    // configuration here.
    std::tie(ServerManager::IPAddress, ServerManager::ProjectName, ServerManager::PortNo) =
        std::tie(store.IpAddress, store.ProjectName, store.PortNo);
    const ValueMap old = Ask("client", R"({"name": "Old", "gold": 9})");
    const std::string oldCode = old.Text("client_un", "");
    ASSERT_NE(oldCode, "");
    // Only the id is unreadable; the username and the number still belong to the old account. The
    // boot must not mix them with a new id.
    Settings::SetString("ClientId", "damaged");
    Settings::SetString("ClientUN", Cipher::Encrypt(oldCode, Configuration::Text("cipherPassword")));
    Settings::SetInt("ClientNo", old.Int("client_no", -1));
    Boot();
    Finish();
    EXPECT_THAT(GameClient::MainId(),
                testing::Not(testing::AnyOf(Configuration::Text("clientId"), old.Text("client_id", ""))));
    EXPECT_NE(GameClient::MainUsername(), "-");
    EXPECT_NE(GameClient::MainUsername(), oldCode);
    // The damaged text and the old username are kept under other names, and that username is what
    // lets the player restore the account below.
    EXPECT_EQ(Settings::GetString("ClientId-Damaged"), "damaged");
    EXPECT_EQ(GameClient::EarlierUsername(), oldCode);

    Restore(oldCode);
    EXPECT_EQ(GameManager::Client->name, "Old");
    EXPECT_EQ(GameClient::EarlierUsername(), "") << "the account is back";
}

TEST_F(Accounts, ABadRestoreReplyChangesNothingAndNoLogHoldsAPassword) {
    Boot();
    const auto state = [] {
        return Format("{0} {1} {2} {3}", GameManager::Client->MongoClient.ToJson(), GameClient::MainId(),
                      GameClient::MainUsername(), GameClient::MainNo());
    };
    const std::string before = state();
    // Extended logging is switched on so that the password is looked for where more is written.
    // The ReqUrl check at the end proves that requests were logged at all.
    GameManager::Me->DebugMode = DebugMODE::ExtendedDebug;
    LogCapture log;

    // One thing is wrong in each: not JSON, an error status, no _id, no client_un, a client_no in
    // words, an _id that is a path, gold that is not a number. Several also carry the password, so
    // a log that echoes a reply would be caught too.
    const std::pair<const char*, int> replies[] = {
        {"<html>987654321", 200},
        {"987654321", 500},
        {R"({"gold": "1", "client_un": "x-987654321", "client_no": "5"})", 200},
        {R"({"gold": "1", "_id": "ab", "client_no": "5"})", 200},
        {R"({"gold": "1", "_id": "ab", "client_un": "x-987654321", "client_no": "five"})", 200},
        {R"({"gold": "1", "_id": "../ping", "client_un": "x-987654321", "client_no": "5"})", 200},
        {R"({"gold": "lots", "_id": "ab", "client_un": "x-987654321", "client_no": "5"})", 200},
    };
    for (const auto& reply : replies) {
        // The restore waits for the push of the profile that it is about to replace.
        FakeServer liar([&](const FakeServer::Request& request) {
            const bool push = request.Target.find("/client_id/") != std::string::npos;
            return push ? FakeServer::Answer("ok") : FakeServer::Answer(reply.first, reply.second);
        });
        ServerManager::RouteTo(liar.Address());
        PacketManager::ClientRestore(5, 987654321);
        // A new client is asked for as well, so the same bad replies go through both ways of
        // taking on an identity.
        PacketManager::ClientNew({});
        Finish();
        EXPECT_EQ(state(), before) << reply.first;
    }
    EXPECT_TRUE(log.Has("ReqUrl: client"));
    EXPECT_FALSE(log.Has("987654321"));
    EXPECT_FALSE(log.Has("client_restore"));
}

TEST_F(Accounts, ARestoreWaitsUntilTheServerHoldsThisDevicesProgress) {
    Boot();
    const std::string before = GameManager::Client->MongoClient.ToJson();
    // Atomic because the fake server's handler may read it on another thread while the test
    // changes it.
    std::atomic<bool> pushesFail = true;
    FakeServer flaky([&](const FakeServer::Request& request) {
        if (request.Target.find("/client_id/") != std::string::npos)
            return FakeServer::Answer("ok", pushesFail ? 503 : 200);
        return FakeServer::Answer(R"({"gold": "77", "_id": "ab", "client_un": "x-987654321", "client_no": "5"})");
    });
    // Counts over all requests so far, so the expected 0 and then 1 show that just the second
    // attempt got as far as asking.
    const auto restoresAsked = [&] {
        return std::ranges::count_if(flaky.Requests(), [](const FakeServer::Request& request) {
            return request.Target.find("client_restore") != std::string::npos;
        });
    };
    ServerManager::RouteTo(flaky.Address());

    PacketManager::ClientRestore(5, 987654321);
    Finish();
    EXPECT_EQ(restoresAsked(), 0);
    EXPECT_EQ(GameManager::Client->MongoClient.ToJson(), before);

    pushesFail = false;
    PacketManager::ClientRestore(5, 987654321);
    Finish();
    EXPECT_EQ(restoresAsked(), 1);
    EXPECT_EQ(GameManager::Client->gold, 77);
    EXPECT_EQ(GameClient::MainUsername(), "x-987654321");
}

TEST_F(Accounts, MoveToASecondDevice) {
    // The first device is a process of its own, with a data folder of its own.
    const TempFolder first;
    const auto second = Files::DataFolder();
    // Stopped before the fork, because a child process gets a copy of the calling thread alone and
    // would lack any others the engine had running.
    Engine::Stop();
    if (fork() == 0) {
        Engine::Start(first.Path());
        BootToHangar([](GameClient& client) { client.gold = 4321, client.missiles_data[7].Ammo = 12; });
        Finish();
        Files::Write("code", GameClient::MainUsername());
        Files::Write("profile", GameManager::Client->MongoClient.ToJson());
        // _exit skips destructors and exit handlers, so the child does not tear down the fixture
        // it shares with the parent. The files are therefore flushed first, and the exit code
        // reports whether that worked.
        _exit(Files::Flush() ? 0 : 1);
    }
    int status = -1;
    // The parent reads the child's files after it has ended. A status of 0 means a normal exit
    // with code 0; a crash gives another value.
    wait(&status);
    Engine::Start(second);
    ASSERT_EQ(status, 0);

    Boot();
    Restore(Files::Read(first.Path() / "code").value());
    EXPECT_EQ(GameManager::Client->gold, 4321);
    EXPECT_EQ(GameManager::Client->MongoClient.ToJson(), Files::Read(first.Path() / "profile"));
}
