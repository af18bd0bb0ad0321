/*
 * Talks raw HTTP to the server over loopback sockets and checks how it shares out connections,
 * ends slow requests, refuses malformed or oversized ones and keeps acknowledged data. Most tests
 * start a server process on a temporary folder; two run a Site inside the test, one behind a
 * Listener with a small limit and one with no socket at all. Different 127.0.x.y source addresses
 * stand for different clients. Many checks rest on real time, so the sleeps give the server a
 * chance to notice a connection that opened or closed.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>

#include "HttpExchange.h"
#include "Listener.h"
#include "Site.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "support/RawConnection.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

namespace {

constexpr std::string_view Ping = "GET /api/Contrail/ping?p=1 HTTP/1.1\r\nHost: game\r\nConnection: close\r\n\r\n";

// The length is counted from the body in bytes, so the request is complete as soon as it is sent,
// and `Connection: close` lets the reader take the end of the stream as the end of the answer.
std::string Put(const std::string& path, const std::string& body) {
    return Format(
        "PUT /api/Contrail/{0}?p=1 HTTP/1.1\r\nHost: game\r\nConnection: close\r\n"
        "Content-Type: application/json\r\nContent-Length: {1}\r\n\r\n{2}",
        path, body.size(), body);
}

std::string Get(const std::string& path) {
    return Format("GET /api/Contrail/{0}?p=1 HTTP/1.1\r\nHost: game\r\nConnection: close\r\n\r\n", path);
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

/// Clients that hold connections open from addresses of their own: some send nothing, the others a request one byte
/// every `every`. Whoever the server drops comes straight back, as an attacker's clients would, until `lifetime` ends.
class Crowd {
public:
    Crowd(int port, int idle, int slow, Clock::duration lifetime, Clock::duration every = 2s)
        : port_(port), every_(every), end_(Clock::now() + lifetime) {
        // The fixed seed gives the same starting delays in each run, spread over two seconds so
        // that the slow clients do not all send at the same moment.
        std::mt19937 random(7);
        for (int i = 0; i < idle + slow; ++i) {
            const bool isSlow = i >= idle;
            // A few to an address, so that no address holds more than its share.
            std::string from = Format("127.0.{0}.{1}", isSlow ? 2 : 1, 1 + (isSlow ? i - idle : i) / 25);
            const auto first = Clock::now() + std::uniform_int_distribution<int>(0, 1999)(random) * 1ms;
            members_.push_back({std::make_unique<RawConnection>(port, from), from, isSlow, 0, first});
        }
        // Started last, when the list is complete. From here on only this thread touches
        // `members_`; what it shares with the outside while running, `stop_` and `drops_`, is
        // atomic.
        thread_ = std::thread([this] { Run(); });
    }
    ~Crowd() {
        // The flag must be set before joining, or the join would last until the crowd's lifetime
        // ends. The thread sees it after finishing its current pass and sleep.
        stop_ = true;
        thread_.join();
    }

    /// How often the server dropped one of them.
    int Drops() const { return drops_; }

private:
    struct Member {
        std::unique_ptr<RawConnection> Connection;
        std::string From;
        bool Slow;
        size_t Sent;
        Clock::time_point Next;
    };

    void Run() {
        // It never finishes: each byte comes too late.
        static const std::string Request = Put("client", "{}");
        while (!stop_ && Clock::now() < end_) {
            for (Member& member : members_) {
                if (member.Connection->IsClosed()) {
                    ++drops_;
                    member.Connection = std::make_unique<RawConnection>(port_, member.From);
                    // A new connection has to begin the request from its first byte. `Next` is
                    // left alone, so the client keeps to its old timetable.
                    member.Sent = 0;
                }
                if (!member.Slow || Clock::now() < member.Next) continue;
                member.Connection->Send(std::string_view(Request).substr(member.Sent % Request.size(), 1), 0ms);
                ++member.Sent;
                // Steps from the planned time and not from now, so a late pass does not stretch
                // the interval for good: the client catches up by one byte per pass.
                member.Next += every_;
            }
            std::this_thread::sleep_for(100ms);
        }
        // Drops the remaining connections as soon as the lifetime is over, even if the Crowd
        // object lives on.
        members_.clear();
    }

    int port_;
    Clock::duration every_;
    Clock::time_point end_;
    std::vector<Member> members_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> drops_ = 0;
    std::thread thread_;
};

class Connections : public testing::Test {
protected:
    void SetUp() override { AllowManyFiles(); }

    // The folder comes before the server because the server is started on its path and must be
    // destroyed first. The optional lets a test replace the server while the folder and its data
    // stay.
    TempFolder folder;
    std::optional<ServerProcess> server{folder.Path()};
};

}  // namespace

TEST_F(Connections, NeitherIdleNorSlowClientsDelayAPing) {
    // The lifetime of 30 seconds outlasts the 13 seconds of waiting and pinging, so the load is
    // there for every ping. Leaving the test ends it early.
    const Crowd crowd(server->Port(), 2000, 200, 30s);
    std::this_thread::sleep_for(1s);

    Clock::duration slowest{};
    int pings = 0, answered = 0;
    for (const auto end = Clock::now() + 12s; Clock::now() < end; ++pings) {
        const auto start = Clock::now();
        const std::string answer = RawConnection::Exchange(server->Port(), Ping, 3s);
        slowest = std::max(slowest, Clock::now() - start);
        answered += StatusOf(answer) == 200;
        std::this_thread::sleep_for(100ms);
    }
    std::printf("%d of %d pings answered, the slowest after %.3f s; the server dropped %d of the crowd\n", answered,
                pings, Seconds(slowest), crowd.Drops());
    EXPECT_EQ(answered, pings);
    EXPECT_LT(slowest, 1s);
}

TEST_F(Connections, ARequestHasADeadlineThatTricklingBytesDoNotRenew) {
    RawConnection trickle(server->Port());
    const auto start = Clock::now();
    const std::string request = Get("ping") + std::string(1000, ' ');
    const auto deadline = Listener::Limits{}.RequestTime;
    // Only the first 60 bytes are repeated. They end right after `Connection:`, before the blank
    // line that would finish the headers, so the request never becomes complete however long it
    // goes on. The extra three seconds end the loop if the server never closes.
    for (size_t sent = 0; !trickle.IsClosed() && Clock::now() - start < deadline + 3s; ++sent) {
        trickle.Send(request.substr(sent % 60, 1), 0ms);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(trickle.IsClosed());
    EXPECT_LT(Clock::now() - start, deadline + 1s);
}

TEST_F(Connections, EachAddressHasItsShareAndOthersAreStillServed) {
    // Taken from the default limits, so the test follows when the share is changed.
    const size_t share = Listener::Limits{}.ConnectionsPerAddress;
    std::vector<std::unique_ptr<RawConnection>> held;
    for (size_t i = 0; i < share; ++i) held.push_back(std::make_unique<RawConnection>(server->Port(), "127.0.3.1"));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(std::ranges::count_if(held, [](auto& connection) { return connection->IsClosed(); }), 0);

    RawConnection extra(server->Port(), "127.0.3.1");
    extra.Send(Ping);
    // Status 0 here means that no HTTP answer came: the connection beyond the share is simply
    // closed, while another address is served at the same time.
    EXPECT_EQ(StatusOf(extra.ReceiveAll(2s)), 0);
    EXPECT_TRUE(extra.IsClosed());
    EXPECT_EQ(StatusOf(RawConnection::Exchange(server->Port(), Ping, 2s, "127.0.3.2")), 200);

    // Destroying one held connection frees a place in the share, which the same address can then
    // use.
    held.pop_back();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(StatusOf(RawConnection::Exchange(server->Port(), Ping, 2s, "127.0.3.1")), 200);
}

TEST(FullServer, ClientsThatKeepTheirConnectionsMakeRoomForNewOnes) {
    TempFolder folder;
    Site site(folder.Path());
    // Port 0 lets the system pick a free one. Four connections are the whole capacity here, and
    // each kept client has its own address, so the total is what runs out and not an address's
    // share.
    const Listener listener(site, "127.0.0.1", 0, {.Connections = 4});
    const std::string again = Get("ping").replace(Get("ping").find("close"), 5, "keep-alive");
    std::vector<std::unique_ptr<RawConnection>> kept;
    for (int i = 1; i <= 4; ++i) {
        kept.push_back(std::make_unique<RawConnection>(listener.Port(), Format("127.0.4.{0}", i)));
        ASSERT_TRUE(kept.back()->Send(again));
        EXPECT_EQ(StatusOf(kept.back()->ReceiveSome(2s)), 200);
    }
    // A fifth client arrives while all four places are taken by connections waiting for a next
    // request. It is served at the expense of the first one, which has been idle longest.
    EXPECT_EQ(StatusOf(RawConnection::Exchange(listener.Port(), Ping, 2s, "127.0.4.9")), 200);
    EXPECT_TRUE(kept[0]->IsClosed()) << "the one that waited longest";
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(kept[i]->IsClosed()) << i;
    ASSERT_TRUE(kept[3]->Send(again));
    EXPECT_EQ(StatusOf(kept[3]->ReceiveSome(2s)), 200) << "a kept connection serves its next request";
}

TEST(HttpExchange, WithoutASocketTheServerAnswersAsItWouldAClient) {
    TempFolder folder;
    Site site(folder.Path());
    const std::string again = Get("ping").replace(Get("ping").find("close"), 5, "keep-alive");
    const std::string put = "PUT /api/Contrail/client?p=1 HTTP/1.1\r\nHost: game\r\n";
    // Four requests in one stream. The first PUT asks for `100-continue` and so yields two status
    // lines, 100 and 200. The second states its length twice and gets 400, after which the
    // exchange ends: the final GET has no answer, which is why four statuses are expected and not
    // five.
    const std::string answer =
        HttpExchange::Converse(site, again + put + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n{}" + put +
                                         "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}" + Get("events"));
    const auto statuses = [&] {
        std::vector<int> found;
        // The answers follow each other in one string, so each status line is searched for from
        // just behind the start of the previous one.
        for (size_t at = answer.find("HTTP/1.1 "); at != std::string::npos; at = answer.find("HTTP/1.1 ", at + 1))
            found.push_back(StatusOf(std::string_view(answer).substr(at)));
        return found;
    }();
    EXPECT_THAT(statuses, testing::ElementsAre(200, 100, 200, 400)) << answer;
    EXPECT_THAT(answer, HasSubstr("client_id"));
    EXPECT_THAT(answer, HasSubstr("more than one length"));
}

TEST_F(Connections, SigtermEndsTheServerAtOnceAndKeepsWhatItAcknowledged) {
    const int port = server->Port();
    const std::string id = Json::parse(BodyOf(RawConnection::Exchange(port, Put("client", "{}")))).at("client_id");
    std::atomic<int> acknowledged = 0;
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        for (int gold = 1; !stop; ++gold) {
            const std::string answer =
                RawConnection::Exchange(port, Put("client_id/" + id, Format("{\"gold\": {0}}", gold)));
            // Counted only after a full `ok` has come back, so this number never runs ahead of
            // what the server has confirmed.
            if (StatusOf(answer) == 200 && BodyOf(answer) == "ok") acknowledged = gold;
        }
    });
    {
        // Two hundred unfinished requests are open when the signal arrives, and a shutdown that
        // waited for them would miss the two-second bound.
        const Crowd crowd(port, 0, 200, 12s, 1s);
        std::this_thread::sleep_for(2s);
        const auto start = Clock::now();
        server->Stop(SIGTERM);
        const auto took = Clock::now() - start;
        // The writer is stopped and joined before `acknowledged` is checked, so the number can no
        // longer change.
        stop = true;
        writer.join();
        std::printf("SIGTERM ended the server after %.3f s, with %d writes acknowledged\n", Seconds(took),
                    acknowledged.load());
        EXPECT_LT(took, 2s);
    }

    ASSERT_GT(acknowledged, 0);
    // Ends the old server object and starts a new one on the same folder. The port is asked for
    // again below, as it need not be the same.
    server.emplace(folder.Path());
    const Json kept = Json::parse(BodyOf(RawConnection::Exchange(server->Port(), Get("client_id/" + id))));
    // At least and not equal: the server may have stored one more write whose answer was lost when
    // it ended.
    EXPECT_GE(kept.at("gold").get<int>(), acknowledged);
}

TEST(HttpRefusals, AmbiguousOrOversizedRequestsAreAnsweredAndClosed) {
    TempFolder folder;
    ServerProcess server(folder.Path());
    std::string manyHeaders;
    // About 109 kB of headers in all, each short and well formed, so it is their total that must
    // be refused.
    for (int i = 0; i < 10'000; ++i) manyHeaders += Format("X-{0}: a\r\n", i);
    const std::string start = "PUT /api/Contrail/client?p=1 HTTP/1.1\r\nHost: game\r\n";
    const std::string chunks = "2\r\n{}\r\n0\r\n\r\n";
    // Two ways of stating the body's length are refused even when they agree, since two readers
    // could disagree on where the next request starts. Only the first case asks for the connection
    // to be closed; the others must be closed by the server's own decision.
    const struct {
        const char* What;
        std::string Request;
        int Status;
    } cases[] = {
        {"the game's own", start + "Connection: close\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks, 200},
        {"two lengths", start + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", 400},
        {"two differing lengths", start + "Content-Length: 2\r\nContent-Length: 20\r\n\r\n{}", 400},
        {"a list of lengths", start + "Content-Length: 2, 2\r\n\r\n{}", 400},
        {"a length, then chunks", start + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks, 400},
        {"chunks, then a length", start + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n" + chunks, 400},
        {"chunks, then another coding", start + "Transfer-Encoding: chunked, gzip\r\n\r\n" + chunks, 400},
        {"ten thousand headers", start + manyHeaders + "Content-Length: 2\r\n\r\n{}", 431},
        {"a gigabyte declared", start + "Content-Length: 1000000000\r\n\r\n{}", 413},
    };
    for (const auto& bad : cases) {
        const auto sent = Clock::now();
        const std::string answer = RawConnection::Exchange(server.Port(), bad.Request, 5s);
        EXPECT_EQ(StatusOf(answer), bad.Status) << bad.What << ": " << answer.substr(0, 200);
        // The exchange would wait up to five seconds for the end of the stream, so finishing
        // within two shows that the server closed it. For the declared gigabyte it also shows that
        // the refusal does not wait for the body.
        EXPECT_LT(Clock::now() - sent, 2s) << bad.What << ": the connection stayed open";
    }
}

TEST(HttpRefusals, AStreamedBodyIsRefusedOnceItPassesTheLimit) {
    TempFolder folder;
    ServerProcess server(folder.Path());
    RawConnection upload(server.Port());
    ASSERT_TRUE(
        upload.Send("PUT /api/Contrail/client?p=1 HTTP/1.1\r\nHost: game\r\nTransfer-Encoding: chunked\r\n\r\n"));
    // Chunk sizes are hexadecimal: 4000 is 16384 bytes, and 16392 with its framing. Staying below
    // 1 MiB therefore allows at most 63 chunks before the refusal.
    const std::string chunk = "4000\r\n" + std::string(0x4000, ' ') + "\r\n";
    size_t sent = 0;
    std::string answer;
    // Looks for an early answer after each chunk, because the refusal comes while the body is
    // still being sent. The bound of 64 MiB ends the loop if none ever comes.
    while (sent < (64 << 20) && answer.empty() && upload.Send(chunk)) {
        sent += chunk.size();
        answer = upload.ReceiveSome(2ms);
    }
    answer += upload.ReceiveAll(2s);
    std::printf("the refusal came after %zu bytes of body\n", sent);
    EXPECT_EQ(StatusOf(answer), 413) << answer.substr(0, 200);
    EXPECT_LT(sent, size_t{1} << 20);
    EXPECT_TRUE(upload.IsClosed());
}

TEST(HttpRefusals, AFullDiskIsSaidPlainly) {
    if (std::system("unshare -Urm true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace to be had";
    TempFolder folder;
    // Runs the server in a mount namespace of its own, with a 400 KiB tmpfs over the data folder
    // that only it sees. `sh -c` takes the first argument after the script as `$0`, here the
    // folder, and the rest as `$@`, the server's command. `exec` then puts the server in the
    // shell's place.
    ServerProcess server(
        folder.Path(), 0,
        {"unshare", "-Urm", "sh", "-c", "mount -t tmpfs -o size=400k none \"$0\" && exec \"$@\"", folder.Path()});
    const std::string filler = DumpJson({{"gift_code", std::string(8000, 'g')}});
    std::string answer;
    // At 8000 bytes a client, some 51 bodies fill the disk, so 200 attempts are ample and merely
    // keep the loop finite.
    for (int i = 0; i < 200 && StatusOf(answer) != 507; ++i)
        answer = RawConnection::Exchange(server.Port(), Put("client", filler));
    EXPECT_EQ(StatusOf(answer), 507) << answer.substr(0, 300);
    EXPECT_THAT(answer, HasSubstr("Content-Type: text/plain"));
    EXPECT_THAT(BodyOf(answer), HasSubstr("full"));
    EXPECT_EQ(StatusOf(RawConnection::Exchange(server.Port(), Ping)), 200) << "reads go on";
}
