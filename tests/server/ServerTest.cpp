/*
 * Runs the server as a separate process and speaks HTTP to it over loopback, checking files,
 * refusals, durability, limits, invites and boards. Requests go through Fetch, except in PushGold,
 * which uses a bare socket so that several threads can push at once. Whether Ask is given a body
 * decides if a path such as client_id is written or read. Crash kills the process and starts
 * another on the same folder and port, so whatever is read afterwards came from disk.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "Database.h"
#include "data/AppStore.h"
#include "data/Cipher.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "platform/core/Assets.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "platform/services/WallClock.h"
#include "support/Fetch.h"
#include "support/GameData.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

using testing::HasSubstr;
using testing::Not;

namespace {

struct Account {
    std::string Id, Code, Number;
};

/// One push on a connection of its own, from any thread: the answer's body, or nothing when the exchange failed.
std::optional<std::string> PushGold(int port, const std::string& id, int gold) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::string body = Format(R"({"gold": {0}})", gold);
    // With "Connection: close" the server ends the connection after its answer, which is what ends
    // the reading loop below.
    const std::string request = Format(
        "PUT /api/Contrail/client_id/{0}?p=1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
        "Content-Length: {1}\r\n\r\n{2}",
        id, body.size(), body);
    std::string answer;
    // MSG_NOSIGNAL turns a write to a killed server into an error; without it SIGPIPE would end
    // the whole test program.
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        // recv gives 0 at the end of the stream and -1 on failure; either one ends the loop.
        for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
    }
    close(socket);
    if (!answer.starts_with("HTTP/1.1 200")) return std::nullopt;
    // The body starts after the blank line, whose two line ends take 4 characters.
    return answer.substr(answer.find("\r\n\r\n") + 4);
}

/// Speaks to a real server without the game's request layer.
class Server : public testing::Test {
protected:
    void SetUp() override { LoadGameData(); }

    HttpResponse Ask(const std::string& path, std::optional<std::string> body = {}) {
        // A path with a leading slash is used as it stands; "events" becomes
        // "/api/Contrail/events".
        const std::string root = path.starts_with('/') ? "" : "/api/Contrail/";
        return Fetch({"http://" + process->Address() + root + path + "?p=1", 30, std::move(body)});
    }
    Json AskJson(const std::string& path, std::optional<std::string> body = {}) {
        return Json::parse(Ask(path, std::move(body)).Body);
    }
    Account Create(const std::string& profile) {
        const Json reply = AskJson("client", profile);
        return {reply.at("client_id"), reply.at("client_un"), reply.at("client_no")};
    }
    HttpResponse Restore(const Account& account, const std::string& code) {
        return Ask("client_restore/" + account.Number + "/" + code, "{}");
    }
    void Crash() {
        // SIGKILL cannot be caught, so the server gets no chance to finish or flush anything.
        process->Stop(SIGKILL);
        process.emplace(folder.Path(), process->Port());
    }

    // Declared before the process, so the folder is still there while the server is being stopped.
    TempFolder folder;
    std::optional<ServerProcess> process{folder.Path()};
};

}  // namespace

TEST_F(Server, ServesItsAddressTheTimeAndOnlyItsOwnFiles) {
    EXPECT_EQ(Cipher::Decrypt(Ask("/games/Contrail.php").Body), AppStore::Configured().IpAddress);
    // The game's name in a path is accepted in capitals here, in lower case below and in mixed
    // case elsewhere.
    EXPECT_NEAR(WallClock::Parse(Ask("/api/CONTRAIL/ping").Body).value(), WallClock::Now(), 60);
    EXPECT_EQ(Ask("/api/contrail/files/Dicfa.txt").Body, Assets::Read("server/files/Dicfa.txt"));
    EXPECT_EQ(Ask("/apk/raw/contrail/yszc.txt").Body, Assets::Read("server/raw/contrail/yszc.txt"));
    const HttpResponse privacy = Ask("/privacy");
    EXPECT_THAT(privacy.Body, HasSubstr(R"(<p dir="auto">Contrail keeps your pilot name)"));
    EXPECT_THAT(privacy.Body, HasSubstr(R"(<p dir="auto">کانتریل)"));
    EXPECT_EQ(Ask("debug/hello").Status, 200);
    EXPECT_EQ(Ask("events").Status, 200);

    // Proves that the path leads to a real file, so a refusal below is not merely a missing file.
    ASSERT_TRUE(Assets::Exists("server/files/../../config.json"));
    // Here %2f is a slash, %2e a dot and %00 a null character. They must be refused with 400, not
    // looked up and reported absent with 404.
    for (const char* path : {"files/..%2f..%2fconfig.json", "/apk/raw/%2e%2e%2f%2e%2e%2fconfig.json",
                             "files/%2fetc%2fpasswd", "files/Dicen.txt%00.jpg"})
        EXPECT_EQ(Ask(path).Status, 400) << path;
    // Folders, another game's name and an empty name count as not found, just as an absent file
    // does.
    for (const char* path : {"files", "files/absent.jpg", "/apk/raw/contrail", "/api/Other/ping", "/games/.php", "/"})
        EXPECT_EQ(Ask(path).Status, 404) << path;

    EXPECT_THROW(ServerProcess(folder.Path(), process->Port()), std::runtime_error) << "the port is taken";
}

TEST_F(Server, KeepsEveryAcknowledgedWriteThroughAKill) {
    // The quote and the SQL in the name must come back letter for letter, which shows that the
    // name is stored as data.
    const Account pilot = Create(R"({"name": "Rob'); DROP TABLE clients; --", "gold": 1, "inv_redeem": true})");
    for (int gold = 2; gold < 6; ++gold) {
        // The push is accepted although "foreign" is not a known field; that field is dropped.
        // Fields the push does not name, here name and inv_redeem, keep their values.
        ASSERT_EQ(Ask("client_id/" + pilot.Id, DumpJson({{"gold", gold}, {"foreign", 1}})).Body, "ok");
        Crash();
        EXPECT_EQ(AskJson("client_id/" + pilot.Id),
                  Json({{"name", "Rob'); DROP TABLE clients; --"}, {"gold", gold}, {"inv_redeem", true}}));
    }
}

TEST_F(Server, KeepsEveryAcknowledgedWriteThroughKillsUnderLoad) {
    std::vector<Account> pilots;
    for (int pilot = 0; pilot < 8; ++pilot) pilots.push_back(Create("{}"));
    for (int round = 1; round <= 3; ++round) {
        // Each writer touches only its own element and the test reads them after joining, so no
        // lock is needed.
        std::vector<int> acknowledged(pilots.size(), 0);
        std::atomic<bool> killed = false;
        std::vector<std::thread> writers;
        for (size_t pilot = 0; pilot < pilots.size(); ++pilot) {
            writers.emplace_back([&, pilot] {
                // Each round starts at its own million, so a value left from an earlier round is
                // too low to pass for one from this round.
                for (int gold = round * 1'000'000; !killed; ++gold) {
                    if (PushGold(process->Port(), pilots[pilot].Id, gold) != "ok") break;
                    // Noted only after "ok" has arrived, so this is the last value the server has
                    // promised to keep.
                    acknowledged[pilot] = gold;
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        process->Stop(SIGKILL);
        // Set after the kill, so that the writers are still pushing when it strikes.
        killed = true;
        // The writers read the port through process, so they must all have ended before it is
        // replaced.
        for (auto& writer : writers) writer.join();
        process.emplace(folder.Path(), process->Port());

        for (size_t pilot = 0; pilot < pilots.size(); ++pilot) {
            ASSERT_GT(acknowledged[pilot], 0) << "no write went through";
            // The one under way when the server died may or may not have been kept.
            const int gold = AskJson("client_id/" + pilots[pilot].Id).at("gold");
            EXPECT_GE(gold, acknowledged[pilot]) << "round " << round;
            // Each pilot has at most one push under way. If 1000500 was the last acknowledged, the
            // profile may hold 1000500 or 1000501.
            EXPECT_LE(gold, acknowledged[pilot] + 1) << "round " << round;
        }
        // Opens the same file beside the running server; a sound database answers the check with
        // the single row "ok".
        Database database(folder.Path() / "contrail.sqlite");
        EXPECT_EQ(database.Read("PRAGMA integrity_check").at(0).Text(0), "ok");
    }
}

TEST_F(Server, RefusesBadRequestsAndChangesNothing) {
    const Account pilot = Create(R"({"name": "Ada", "gold": 7})");
    // Holds the profile as text before the bad requests, to be compared after all of them.
    const std::string push = "client_id/" + pilot.Id, before = Ask(push).Body;
    const auto clients = [](Json ids, const char* detail, const char* sortBy) {
        return DumpJson({{"userIds", ids}, {"detail", detail}, {"sortBy", sortBy}, {"ascending", 1}});
    };
    // The status is 400 unless a row says otherwise. Several rows join a good field to a bad one,
    // such as the name "Bo" with gold as a string; as the profile must not change, one bad field
    // has to refuse the whole push. The number 2147483648 is one more than a 32-bit int holds. The
    // row expecting 413 is valid JSON followed by 1048576 spaces, so only its size can be at
    // fault.
    const struct {
        std::string Path;
        std::optional<std::string> Body;
        int Status = 400;
    } cases[] = {
        {push, ""},
        {push, R"({"gold": 1)"},
        {push, "[1]"},
        {push, std::string(30'000, '[') + std::string(30'000, ']')},
        {push, R"({"name": "Bo", "gold": "1"})"},
        {push, R"({"gold": 1.5})"},
        {push, R"({"gold": 2147483648})"},
        {push, R"({"gold": null})"},
        {push, R"({"gold": 1, "inv_redeem": 1})"},
        {push, DumpJson({{"name", std::string(1000, 'n')}})},
        // Values that the game cannot produce, which other players would see or which index nothing.
        {push, R"({"gold": -1})"},
        {push, R"({"xp": -5})"},
        {push, R"({"score": -2147483648})"},
        {push, R"({"missile_slot_1": 999})"},
        {push, R"({"fighter_id": -1})"},
        {push, R"({"mm_score": 101})"},
        {push, R"({"name": "Bo\u0000b"})"},
        {push, R"({"name": "Bo\nb"})"},
        {push, R"({"name": "Bo\u001bb"})"},
        {"client", R"({"gold": -400})"},
        {"game_over", DumpJson({{"_id", pilot.Id},
                                {"name", "Bo"},
                                {"trophy", -9},
                                {"mm_score", 1},
                                {"wave", 1},
                                {"xp", 1},
                                {"league_no", 0},
                                {"avatar_no", 0}})},
        {push, R"({"gold": 1})" + std::string(1 << 20, ' '), 413},
        {"client", R"({"name": 5})"},
        {"game_over", DumpJson({{"_id", pilot.Id}, {"name", "Bo"}, {"trophy", 9}})},
        {"client_inv/" + pilot.Number + "/-5", "{}"},
        {"client_inv/" + pilot.Number + "/5", "rubbish"},
        {"client_restore/x/y", "{}"},
        {"clients", clients(Json::array(), "name gold", "score")},
        {"clients", clients(Json::array(), "name", "score; DROP TABLE clients")},
        {"clients", clients({1, 2}, "name", "score")},
        {"leader_board/2/100/" + pilot.Id, {}},
        {"find_opp/" + pilot.Id + "/0/-1", {}},
        {"later/" + pilot.Id, "{}", 404},
        {std::string(8000, 'x'), "{}", 404},
    };
    // The failure message shows at most 80 characters of a body, since some are very long.
    for (const auto& bad : cases)
        EXPECT_EQ(Ask(bad.Path, bad.Body).Status, bad.Status) << bad.Path << ' ' << bad.Body.value_or("").substr(0, 80);

    EXPECT_EQ(Ask(push).Body, before);
    // Zero gold is the lowest amount allowed, and a negative time is accepted although negative
    // gold is not.
    EXPECT_EQ(Ask(push, R"({"energy_time": -7200, "gold": 0})").Body, "ok") << "a device's clock may be anywhere";
    // The two refused invites left no change waiting for the pilot.
    EXPECT_EQ(Ask("later/" + pilot.Id).Body, "none");
    // The refused attempts to create an account used up no number, so the second account is number
    // 2.
    EXPECT_EQ(Create("{}").Number, "2");
    // An unknown player is an ordinary answer, "none", and not an error, both for reading here and
    // for writing below.
    for (const char* path : {"client_id/nobody", "later/nobody", "find_opp/nobody/0/8"})
        EXPECT_EQ(Ask(path).Body, "none");
    for (const char* path : {"client_id/nobody", "client_inv/99/5", "client_restore/99/code"})
        EXPECT_EQ(Ask(path, "{}").Body, "none");
}

TEST_F(Server, StoresNoPasswordAndThrottlesGuesses) {
    const Account pilot = Create(R"({"gold": 7, "inv_redeem": true})"), other = Create("{}");
    const auto parts = Split(pilot.Code, '-');
    // The first part of a code can be turned back into the account's number, so only the second
    // part is secret.
    EXPECT_EQ(std::to_string(GameClient::InvID2ClientNo(parts.at(0))), pilot.Number);
    // Looks through each file in the folder, including any that the database keeps beside its main
    // one.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path()).rdbuf();
        EXPECT_EQ(bytes.str().find(parts.at(1)), std::string::npos) << file;
    }

    // A restored profile carries its values as strings: gold was created as 7 and comes back as
    // "7". The id, code and number are added to it.
    const Json restored = {{"gold", "7"},
                           {"inv_redeem", "true"},
                           {"_id", pilot.Id},
                           {"client_un", pilot.Code},
                           {"client_no", pilot.Number}};
    // Six right codes in a row all succeed, and wrong guesses are still answered afterwards.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Json::parse(Restore(pilot, pilot.Code).Body), restored);

    // The guesses of one address are refused, the right code too, and a restart forgets none of them.
    EXPECT_EQ(Restore(pilot, other.Code).Body, "none");
    // Serves both as the count of guesses made and as the next wrong second part. The loop ends
    // when the answer is a refusal instead of "none".
    int guesses = 1;
    while (guesses < 50 && Restore(pilot, Format("{0}-{1}", parts[0], guesses)).Body == "none") ++guesses;
    EXPECT_LT(guesses, 50);
    Crash();
    EXPECT_EQ(Restore(pilot, pilot.Code).Status, 429);
    // Nobody guessed at this account, yet it is refused too: the limit goes with the address and
    // not just with the account.
    EXPECT_EQ(Restore(other, other.Code).Status, 429);
}

TEST_F(Server, CreditsAnInviterOnceFromAnAddressAndHandsTheChangeOutUntilTheGameHoldsIt) {
    const Account inviter = Create("{}");
    // The path asks for 1000000 gold, but the credit expected below is InviteRedeemGold: the
    // amount sent by the client does not decide the reward.
    const auto invite = [&] { return Ask("client_inv/" + inviter.Number + "/1000000", "{}").Body; };
    // The value of later_add is JSON text inside the JSON reply, so it is parsed a second time.
    const auto collect = [&] { return Json::parse(AskJson("later/" + inviter.Id).at("later_add").get<std::string>()); };
    const Json credit = {{"gold", Format("int${0}", CommonDB::InviteRedeemGold)}, {"inv_cnt", "int$1"}};

    // All these come from one address, so only the first earns a credit, though each is answered
    // "ok".
    for (int i = 0; i < CommonDB::MaxInviteCount + 2; ++i) EXPECT_EQ(invite(), "ok");
    Crash();
    EXPECT_EQ(collect(), credit);
    Crash();
    // Collecting a change does not remove it, and neither does a crash between two collections.
    EXPECT_EQ(collect(), credit) << "the game may not have had the reply";

    const std::string mark = AskJson("later/" + inviter.Id).at("later_set");
    // Pushing back the number after the dollar sign confirms the change, and only then does the
    // server answer "none".
    const Json applied = {
        {"client_old_id",
         ParseInt(Split(Json::parse(mark).at("client_old_id").get<std::string>(), '$').at(1)).value()}};
    EXPECT_EQ(Ask("client_id/" + inviter.Id, DumpJson(applied)).Body, "ok");
    EXPECT_EQ(Ask("later/" + inviter.Id).Body, "none");
}

TEST_F(Server, FindsTheNearestOpponentsAndGivesAwayNoId) {
    std::vector<Account> pilots;
    for (const int skill : {50, 10, 48, 55, 90})
        pilots.push_back(
            Create(DumpJson({{"name", Format("P{0}", skill)}, {"mm_score", skill}, {"score", skill * 20}})));

    // Asks for the 2 pilots nearest to skill 50. 48 and 55 are 2 and 5 away, 10 and 90 are both 40
    // away, and the asking pilot, at exactly 50, is left out.
    Json handles = AskJson("find_opp/" + pilots[0].Id + "/50/2");
    ASSERT_EQ(handles.size(), 2u);
    // A handle only stands for a player in lists; used as an id it finds nobody.
    for (const std::string handle : handles) EXPECT_EQ(Ask("client_id/" + handle).Body, "none");
    const std::string shown = DumpJson(handles) + Ask("leader_board/0/100/" + pilots[0].Id).Body;
    for (const Account& pilot : pilots) EXPECT_THAT(shown, Not(HasSubstr(pilot.Id)));

    handles.push_back(pilots[4].Id);  // an id is no handle
    const Json query = {{"userIds", handles}, {"detail", "name score"}, {"sortBy", "score"}, {"ascending", -1}};
    // Descending by score gives 55 * 20 = 1100 before 48 * 20 = 960, as strings. P90, asked for by
    // its id, is missing without an error.
    EXPECT_EQ(Ask("clients", DumpJson(query)).Body, R"([{"name":"P55","score":"1100"},{"name":"P48","score":"960"}])");
}

TEST_F(Server, RanksByTrophiesAndByTheBestWaveEver) {
    const Account ada = Create(R"({"name": "Ada", "score": 10, "wave": 4})");
    const Account bo = Create(R"({"name": "Bo", "score": 10, "wave": 9})");
    const Account cy = Create(R"({"name": "Cy", "score": 0})");
    // The first element of a board holds the asking player's own rank, and the rows follow it.
    const auto rank = [&](int board, const Account& pilot) {
        return AskJson(Format("leader_board/{0}/1/{1}", board, pilot.Id)).at(0).at("myRank");
    };
    // Ada and Bo tie at 10, and Ada's account is older. Cy has no trophies and gets -1, which
    // stands for no rank.
    EXPECT_EQ(rank(0, ada), 1);
    EXPECT_EQ(rank(0, bo), 2);
    EXPECT_EQ(rank(0, cy), -1);

    // The reported trophies replace the score of 10 and are not added to it. The report claims
    // league 0, but the row below must show the last league, so the server does not take the
    // league from the report.
    const Json report = {{"_id", bo.Id}, {"name", "Bea"}, {"trophy", 2'000'000'000}, {"mm_score", 1},
                         {"wave", 2},    {"xp", 30},      {"league_no", 0},          {"avatar_no", 3}};
    EXPECT_EQ(Ask("game_over", DumpJson(report)).Body, "ok");
    Json row = {{"name", "Bea"},
                {"score", 2'000'000'000},
                {"xp", 30},
                {"league_no", CommonDB::Leagues.back().Category},
                {"avatar_no", 3}};
    EXPECT_EQ(AskJson("leader_board/0/1/" + ada.Id), Json::array({{{"myRank", 2}}, row}));
    // On the wave board the score is the best wave. Bo began with 9, and the report of wave 2 does
    // not lower it.
    row["score"] = 9;
    EXPECT_EQ(AskJson("leader_board/1/1/" + ada.Id), Json::array({{{"myRank", 2}}, row}));
    // An unknown player still gets the board: the rank entry and the rows of Ada and Bo. Cy has no
    // wave and is not listed.
    EXPECT_EQ(AskJson("leader_board/1/100/nobody").size(), 3u);
}
