// The game killed at any moment, also while it writes the profile, loses no more than the last second of progress.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "platform/core/Text.h"
#include "platform/services/Settings.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto MostLost = 1s;
constexpr auto Patience = 120s;
constexpr const char* Traced = "progress: ";

/// The script driver on a data folder that it keeps, whose output is read line by line as it comes.
class Game {
public:
    Game(const fs::path& data, const std::string& script, int seed) {
        const fs::path file = data / "script.play";
        std::ofstream(file) << script;
        const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("contrail-drive");
        const std::string seedText = std::to_string(seed), log = data / "log";
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start the game");
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            freopen(log.c_str(), "a", stderr);
            execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--seed", seedText.c_str(), file.c_str(),
                  nullptr);
            _exit(127);
        }
        close(output[1]);
        output_ = output[0];
    }
    Game(const Game&) = delete;
    ~Game() {
        Kill();
        close(output_);
    }

    int Output() const { return output_; }

    /// The lines that have come in whole, with the time at which they were read; false at the end of the output.
    bool Read(std::vector<std::pair<Clock::time_point, std::string>>& lines) {
        char buffer[4096];
        const ssize_t count = read(output_, buffer, sizeof buffer);
        if (count <= 0) return false;
        for (char c : std::string_view(buffer, count)) {
            if (c != '\n') {
                partial_ += c;
                continue;
            }
            lines.emplace_back(Clock::now(), std::move(partial_));
            partial_.clear();
        }
        return true;
    }

    void Kill() {
        if (pid_ > 0) kill(pid_, SIGKILL);
        Wait();
    }

    /// Its exit status; -1 when a signal ended it.
    int Wait() {
        if (pid_ <= 0) return status_;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
    int status_ = -1;
    std::string partial_;
};

/// Follows the game's writes into a folder: each goes to a temporary file that is then renamed over the real one.
class Writes {
public:
    explicit Writes(const fs::path& folder) {
        fs::create_directories(folder);
        inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_FROM);
    }
    Writes(const Writes&) = delete;
    ~Writes() { close(fd_); }

    int Descriptor() const { return fd_; }

    /// Reads what has happened; true when a temporary file of that name was begun since the last call.
    bool Begun(const std::string& temporary) {
        alignas(inotify_event) char buffer[4096];
        bool begun = false;
        for (ssize_t count; (count = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                at += sizeof(inotify_event) + event->len;
                const std::string name = event->len > 0 ? event->name : "";
                if (!name.ends_with(".tmp")) continue;
                if (event->mask & IN_CREATE) {
                    unfinished_.try_emplace(name, Clock::now());
                    begun |= name == temporary;
                } else {
                    unfinished_.erase(name);
                }
            }
        }
        return begun;
    }

    /// When the oldest write that has not reached its file began.
    std::optional<Clock::time_point> UnfinishedSince() const {
        std::optional<Clock::time_point> since;
        for (const auto& [name, when] : unfinished_) since = since ? std::min(*since, when) : when;
        return since;
    }

private:
    int fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::map<std::string, Clock::time_point> unfinished_;
};

struct Round {
    int Seed;
    bool WhileWriting;  ///< the kill comes the moment a new settings file is begun
};

}  // namespace

TEST(KilledGame, HoldsAllButTheLastSecondAfterTheGameIsKilled) {
    const TempFolder data;
    const fs::path device = data.Path() / "first";
    std::mt19937 random(7);
    bool seeded = false;
    int writesHit = 0;

    for (const Round round : {Round{11, false}, Round{12, true}, Round{13, false}, Round{14, true}, Round{15, true}}) {
        SCOPED_TRACE(round.Seed);
        std::vector<std::pair<Clock::time_point, std::string>> lines;
        Clock::time_point killedAt, lostFrom;
        {
            const std::string seeds = "seed gold 60000\nseed score 9000\nseed fighter 1 1\n";
            Game game(data.Path(), (seeded ? "" : seeds) + "boot\ntrace progress\nmonkey 600\n", round.Seed);
            seeded = true;
            Writes writes(device);
            std::optional<Clock::time_point> due;
            const Clock::time_point giveUp = Clock::now() + Patience;
            while (!due || Clock::now() < *due) {
                ASSERT_LT(Clock::now(), giveUp) << "the game never showed its progress";
                pollfd watched[] = {{game.Output(), POLLIN, 0}, {writes.Descriptor(), POLLIN, 0}};
                poll(watched, 2, 5);
                const bool begunWriting = writes.Begun(std::string(Settings::FileName) + ".tmp");
                if (watched[0].revents) {
                    ASSERT_TRUE(game.Read(lines)) << "the game ended before it was killed";
                }
                std::erase_if(lines, [](const auto& line) { return !line.second.starts_with(Traced); });
                if (!due && !lines.empty()) {
                    // Some of what the game does before the first line may still be on its way to the disk.
                    const auto after = std::uniform_int_distribution(0, 2500)(random);
                    due = lines.front().first + MostLost + std::chrono::milliseconds(after);
                    if (round.WhileWriting) due = lines.front().first + MostLost + 10s;
                }
                if (round.WhileWriting && due && begunWriting && Clock::now() > lines.front().first + MostLost) {
                    ++writesHit;
                    break;
                }
            }
            game.Kill();
            killedAt = Clock::now();
            // A disk that is slow to take a write delays what the game has already handed it; the second counts from
            // the oldest write still unfinished.
            lostFrom = killedAt - MostLost;
            writes.Begun({});
            if (const auto since = writes.UnfinishedSince()) lostFrom = std::min(killedAt, *since) - MostLost;
            while (game.Read(lines)) continue;
        }

        // What the game showed a second before the kill, and everything since, may be what the restart finds.
        std::set<std::string> allowed;
        for (const auto& [when, line] : lines) {
            if (!line.starts_with(Traced)) continue;
            if (when <= lostFrom) allowed.clear();
            allowed.insert(line);
        }
        std::vector<std::pair<Clock::time_point, std::string>> found;
        Game again(data.Path(), "print progress\n", round.Seed);
        while (again.Read(found)) continue;
        ASSERT_EQ(again.Wait(), 0) << "the restarted game failed; see " << data.Path() / "log";
        std::erase_if(found, [](const auto& line) { return !line.second.starts_with(Traced); });
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(allowed.contains(found[0].second)) << "found " << found[0].second << "\nexpected one of\n"
                                                       << Join({allowed.begin(), allowed.end()}, "\n");
        for (const auto& file : fs::directory_iterator(device))
            EXPECT_EQ(file.path().filename().string().find("damaged"), std::string::npos) << file.path();
    }
    EXPECT_GT(writesHit, 0) << "no kill came while the profile was being written";
}
