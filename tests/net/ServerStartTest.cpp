/*
 * Runs ServerManager's start-up in a tiny scene against a real server process, with no server, and
 * against a fake one that answers badly. Each test first plants what an earlier run might have
 * stored in Settings and Files, then calls Start, and afterwards reads the same stores and the
 * static fields of ServerManager and CommonDB. Stored values survive from one Start to the next
 * within a test, so the order of the starts is part of what is tested.
 */
#include <gmock/gmock.h>

#include "data/AppStore.h"
#include "data/Cipher.h"
#include "data/CommonDB.h"
#include "data/Configuration.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "game/MainGameObject.h"
#include "net/PacketManager.h"
#include "net/ServerManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/services/Files.h"
#include "platform/services/Settings.h"
#include "scenes/Languages.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace {

// Has the dictionary's four lines but no entries, so a check can tell whether the stored file was
// replaced.
const std::string StaleDictionary = "[]\n[]\n[]\n[]";

std::string Enciphered(const std::string& text) { return Cipher::Encrypt(text, Configuration::Text("cipherPassword")); }
std::string DefaultHost() { return AppStore::Configured().IpAddress; }

/// Runs the server manager's start-up in a scene that has nothing else; true when it has switched the game on.
bool Start(const std::string& packagedDatabase = CommonDB::PackagedText()) {
    // A test may start several times, and the objects of the start before must not take part in
    // the next.
    World::Clear();
    Handle<Object> rest, overlay;
    World::Build([&] {
        Object& holder = Object::Create("Server Manager");
        holder.Add<PacketManager>();
        auto& server = holder.Add<ServerManager>();
        server.CipherPassword = Configuration::Text("cipherPassword");
        server.CommonDBInfo = packagedDatabase;
        // The handle is also kept outside the build, because the overlay's going away is what ends
        // the wait below.
        server.UI = overlay = holder.AddChild("Overlay");

        Object& root = Object::Create("Game Manager");
        // Switched off before the component is added, since a component on an inactive object is
        // not woken.
        root.SetActive(false);
        server.GM = root.Add<GameManager>();
        server.GM->Dic = BuildLanguages(root);
        Object::Create("Strike Time").Add<MainGameObject>(MainGameObject::KIND::StrikeTimeParent);
        rest = Object::Create("The Rest");
        rest->Add<MainGameObject>(MainGameObject::KIND::Generic);
    });
    // The object was created active, so finding it inactive here shows that the start-up has put
    // the game aside, and that a true result comes from switching it on again.
    EXPECT_FALSE(rest->IsActive());
    // The overlay goes away after a failed start too, so this tells only that the start-up is
    // over, not how it ended.
    EXPECT_TRUE(RunUntil([&] { return !overlay->IsActive(); }, 10 * FrameSeconds));
    return rest->IsActive();
}

/// The packaged database with another gift code.
std::string OtherDatabase() {
    // Loading fills CommonDB::GiftCode, which the next line needs to find the text it replaces.
    CommonDB::LoadInfo(CommonDB::PackagedText());
    return ReplaceAll(CommonDB::PackagedText(), CommonDB::GiftCode + ",", "other,");
}

}  // namespace

TEST(ServerStart, TakesTheAddressTheDatabaseAndTheDictionaryOfARealServer) {
    // Declared before the server, so that the process is gone before its folder is.
    const TempFolder folder;
    const ServerProcess server(folder.Path());
    ServerManager::RouteTo(server.Address());
    // All three stored values differ from what the server gives, so each check below can pass only
    // if its value was replaced.
    Settings::SetString("IPAdress", Enciphered("old.example"));
    Files::Write("commondb.dat", Enciphered(OtherDatabase()));
    Files::Write("Dicen.txt", StaleDictionary);

    ASSERT_TRUE(Start());
    EXPECT_EQ(ServerManager::IPAddress, DefaultHost());
    EXPECT_EQ(Cipher::Decrypt(Settings::GetString("IPAdress")), DefaultHost());
    EXPECT_TRUE(Cipher::Decrypt(Files::Read("commondb.dat").value()) == CommonDB::PackagedText());
    EXPECT_TRUE(Files::Read("Dicen.txt") == Assets::Read("server/files/Dicen.txt"));
}

TEST(ServerStart, OfflineUsesWhatIsStoredUnlessItIsDamaged) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Cipher::Decrypt(Settings::GetString("IPAdress")), DefaultHost());

    Settings::SetString("IPAdress", Enciphered("moved.example"));
    Files::Write("commondb.dat", Enciphered(OtherDatabase()));
    ASSERT_TRUE(Start());
    EXPECT_EQ(ServerManager::IPAddress, "moved.example");
    EXPECT_EQ(CommonDB::GiftCode, "other");

    // The first damage is no enciphered text at all; the second deciphers well but holds only the
    // first 2000 characters of a database, which is no address either.
    for (const std::string& damage : {std::string("?"), Enciphered(OtherDatabase().substr(0, 2000))}) {
        Settings::SetString("IPAdress", damage);
        Files::Write("commondb.dat", damage);
        ASSERT_TRUE(Start());
        EXPECT_EQ(ServerManager::IPAddress, DefaultHost());
        // The start before left "other" in this static field, so the packaged database must really
        // have been loaded again.
        EXPECT_NE(CommonDB::GiftCode, "other");
        EXPECT_TRUE(Cipher::Decrypt(Files::Read("commondb.dat").value()) == CommonDB::PackagedText());
    }
}

TEST(ServerStart, StopsWhenNoDatabaseParses) { EXPECT_FALSE(Start("#Nothing")); }

TEST(ServerStart, KeepsWhatIsStoredWhenTheServerHangsOrTalksRubbish) {
    ServerManager::RequestTimeOut = 0.2f;
    const std::string address = Enciphered(DefaultHost());
    Settings::SetString("IPAdress", address);
    Files::Write("Dicen.txt", StaleDictionary);

    // In turn: no answer, bytes that are not HTTP, an empty body, a dictionary broken off in its
    // fourth line, one with three lines instead of four, an address with characters no host name
    // has, and a well-formed address under an error status.
    const std::optional<std::string> answers[] = {std::nullopt,
                                                  "\xFF\xFE",
                                                  FakeServer::Answer(""),
                                                  FakeServer::Answer("[]\n[]\n[]\n[{\"Name\":"),
                                                  FakeServer::Answer("[]\n[]\n[]"),
                                                  FakeServer::Answer(Enciphered("evil.example/?")),
                                                  FakeServer::Answer(Enciphered("down.example"), 503)};
    for (const auto& answer : answers) {
        // Every request gets the same answer, so each one is tried as address, as database and as
        // dictionary.
        FakeServer server([&](auto&) { return answer; });
        ServerManager::RouteTo(server.Address());
        EXPECT_TRUE(Start());
        // A refused answer does not cut the start short: the remaining requests are still made.
        EXPECT_EQ(server.Requests().size(), 3u);
        EXPECT_EQ(Settings::GetString("IPAdress"), address);
        EXPECT_EQ(Files::Read("Dicen.txt"), StaleDictionary);
    }
}
