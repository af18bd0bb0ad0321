// Loads the game server on loopback with many players, and prints one "name value" line per figure: requests a second
// and the 50th and 99th percentile of the answer time, for each kind of request, from one connection and from many,
// the profile reads while as many other connections read the boards, and the boards while a few others push.
//
//     contrail-server-bench [--accounts N] [--seconds S] [--connections C] [--program SERVER]
//
// The server runs in this process, or as the program given, on the same database.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include "Accounts.h"
#include "Listener.h"
#include "Site.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
/// Players who push while others read the boards.
constexpr int WritingConnections = 4;

/// Writes the players straight into the database, in one transaction: the server's own way is a hash each.
std::vector<std::string> Seed(const std::filesystem::path& folder, int count) {
    Database database(folder / "contrail.sqlite");
    const Accounts accounts(database);  // makes the tables
    const Json blank = Json::parse(GameClient().MongoClient.ToJson());
    std::mt19937 random(7);
    std::vector<std::string> ids;
    Database::Transaction transaction(database);
    for (int number = 1; number <= count; ++number) {
        Json profile = blank;
        profile["name"] = Format("Pilot {0}", number);
        // Many share a value, as they do in the game: the waves are few, and new players have few trophies.
        profile["score"] = static_cast<int>(random() % 3 == 0 ? random() % 50 : random() % 20'000);
        profile["wave"] = static_cast<int>(random() % 60);
        profile["mm_score"] = static_cast<int>(random() % 101);
        ids.push_back(fmt::format("{:x}", number + 0x10000000));
        transaction.Run(R"(INSERT INTO clients (id, handle, salt, hash, profile, best_wave)
                           VALUES (?1, 'h' || ?1, '', '', ?2, ?2 ->> 'wave'))",
                        {ids.back(), DumpJson(profile)});
    }
    transaction.Commit();
    return ids;
}

/// One request on a connection of its own, as the game makes them. The status, or 0 when the exchange failed.
int Exchange(int port, const std::string& request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return 0;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    int status = 0;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        std::string answer;
        char buffer[16 << 10];
        for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
        if (answer.starts_with("HTTP/1.1 ")) status = ParseInt(answer.substr(9, 3)).value_or(0);
    }
    close(socket);
    return status;
}

std::string Get(const std::string& path) {
    return "GET /api/Contrail/" + path + "?p=1 HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n";
}

std::string Put(const std::string& path, const std::string& body) {
    return fmt::format(
        "PUT /api/Contrail/{}?p=1 HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n"
        "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
        path, body.size(), body);
}

/// Makes the request for one random player.
using Maker = std::function<std::string(const std::string& id, std::mt19937& random)>;

struct Outcome {
    std::vector<double> Milliseconds;
    int Failures = 0;
    double Seconds = 0;
};

/// Runs each load on its own connections, all at once, for the time given.
std::vector<Outcome> Load(int port, const std::vector<std::string>& ids, std::vector<std::pair<Maker, int>> loads,
                          std::chrono::duration<double> span) {
    std::vector<Outcome> outcomes(loads.size());
    std::mutex merging;
    std::vector<std::thread> threads;
    const auto start = Clock::now(), end = start + std::chrono::duration_cast<Clock::duration>(span);
    for (size_t load = 0; load < loads.size(); ++load) {
        for (int connection = 0; connection < loads[load].second; ++connection) {
            threads.emplace_back([&, load, connection] {
                std::mt19937 random(static_cast<unsigned>(load * 1000 + connection));
                Outcome own;
                while (Clock::now() < end) {
                    const std::string request = loads[load].first(ids[random() % ids.size()], random);
                    const auto sent = Clock::now();
                    const int status = Exchange(port, request);
                    own.Milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                    if (status != 200) ++own.Failures;
                }
                const std::lock_guard lock(merging);
                auto& all = outcomes[load].Milliseconds;
                all.insert(all.end(), own.Milliseconds.begin(), own.Milliseconds.end());
                outcomes[load].Failures += own.Failures;
            });
        }
    }
    for (auto& thread : threads) thread.join();
    for (auto& outcome : outcomes) outcome.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return outcomes;
}

void Report(const std::string& name, Outcome outcome) {
    auto& times = outcome.Milliseconds;
    std::ranges::sort(times);
    const auto percentile = [&](size_t percent) {
        return times.empty() ? 0 : times[(times.size() - 1) * percent / 100];
    };
    std::cout << Format("{0}.per_second {1:F0}\n", name, static_cast<double>(times.size()) / outcome.Seconds);
    std::cout << Format("{0}.p50_ms {1:F2}\n{0}.p99_ms {2:F2}\n", name, percentile(50), percentile(99));
    if (outcome.Failures) std::cout << Format("{0}.failures {1}\n", name, outcome.Failures);
    std::cout << std::flush;
}

}  // namespace

int main(int argc, char** argv) try {
    int accounts = 100'000, many = 32;
    std::string program, only;
    double seconds = 3;
    CLI::App options("Measures the game server of Contrail under load");
    options.add_option("--accounts", accounts, "Players in the database")->capture_default_str();
    options.add_option("--seconds", seconds, "Length of each measurement")->capture_default_str();
    options.add_option("--connections", many, "Connections of the busy measurements")->capture_default_str();
    options.add_option("--program", program, "A server program to measure instead of this one's own");
    options.add_option("--only", only, "Measure only the kinds of request whose names begin so");
    CLI11_PARSE(options, argc, argv);

    CommonDB::LoadInfo(CommonDB::PackagedText());  // a new player's profile is made from it
    const TempFolder folder;
    const auto seeding = Clock::now();
    const auto ids = Seed(folder.Path(), accounts);
    std::cout << Format("seed.accounts {0}\nseed.seconds {1:F2}\n", accounts,
                        std::chrono::duration<double>(Clock::now() - seeding).count());

    std::optional<Site> site;
    std::optional<Listener> listener;
    std::optional<ServerProcess> other;
    const auto opening = Clock::now();
    if (program.empty()) {
        site.emplace(folder.Path());
        listener.emplace(*site, "127.0.0.1", 0);
    } else {
        other.emplace(folder.Path(), 0, std::vector<std::string>{}, program);
    }
    const int port = other ? other->Port() : listener->Port();
    std::cout << Format("start.seconds {0:F2}\n", std::chrono::duration<double>(Clock::now() - opening).count());
    const std::chrono::duration<double> span(seconds);

    const std::pair<const char*, Maker> kinds[] = {
        {"ping", [](const std::string&, std::mt19937&) { return Get("ping"); }},
        {"profile", [](const std::string& id, std::mt19937&) { return Get("client_id/" + id); }},
        {"push",
         [](const std::string& id, std::mt19937& random) {
             return Put("client_id/" + id,
                        fmt::format(R"({{"gold": {}, "score": {}}})", random() % 10'000, random() % 20'000));
         }},
        {"board_trophies", [](const std::string& id, std::mt19937&) { return Get("leader_board/0/100/" + id); }},
        {"board_waves", [](const std::string& id, std::mt19937&) { return Get("leader_board/1/100/" + id); }},
        {"find_opponents", [](const std::string& id,
                              std::mt19937& random) { return Get(Format("find_opp/{0}/{1}/3", id, random() % 101)); }},
        {"deferred", [](const std::string& id, std::mt19937&) { return Get("later/" + id); }},
    };
    for (const auto& [name, maker] : kinds) {
        if (!std::string_view(name).starts_with(only)) continue;
        for (const int connections : {1, many}) {
            Report(Format("{0}.c{1}", name, connections), Load(port, ids, {{maker, connections}}, span).at(0));
        }
    }

    if (!std::string_view("mixed").starts_with(only)) return 0;
    const auto& board = kinds[3].second;
    const auto& profile = kinds[1].second;
    const auto mixed = Load(port, ids, {{board, many}, {profile, many}}, span);
    Report(Format("mixed.board_trophies.c{0}", many), mixed[0]);
    Report(Format("mixed.profile.c{0}", many), mixed[1]);
    // Every push changes the boards' values, so their top rows are read again.
    const auto& push = kinds[2].second;
    const auto writing = Load(port, ids, {{board, many}, {push, WritingConnections}}, span);
    Report(Format("writing.board_trophies.c{0}", many), writing[0]);
    Report(Format("writing.push.c{0}", WritingConnections), writing[1]);
} catch (const std::exception& error) {
    std::cerr << "contrail-server-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
