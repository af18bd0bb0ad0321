#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/Settings.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono_literals;

/// Stops the engine, runs `meanwhile` and starts again on the same folder.
void Restart(const std::function<void()>& meanwhile = [] {}) {
    const auto folder = Files::DataFolder();
    Engine::Stop();
    meanwhile();
    Engine::Start(folder);
}

void StoreGold(int gold) {
    Settings::SetInt("gold", gold);
    Settings::Save();
}

/// While it lives, no file can grow past a few kilobytes.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit small{4096, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

}  // namespace

TEST(Settings, OutliveARestartAndKeepTheirKind) {
    Settings::SetInt("number", INT32_MIN);
    Settings::SetString("text", "سلام \"12\"\n");
    Settings::SetString("gone", "soon");
    Restart();
    Settings::Delete("gone");
    Restart();

    EXPECT_EQ(Settings::GetInt("number"), INT32_MIN);
    EXPECT_EQ(Settings::GetString("text"), "سلام \"12\"\n");
    EXPECT_EQ(Settings::GetInt("text", 7), 7);
    EXPECT_EQ(Settings::GetString("number", "other"), "other");
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST(Settings, ReachTheDiskUnaskedWhileTheyKeepChanging) {
    int frames = 0;
    EXPECT_TRUE(RunUntil([&] {
        Settings::SetInt("frames", ++frames);
        std::this_thread::sleep_for(10ms);
        return std::filesystem::exists(Files::Path(Settings::FileName));
    }));
}

TEST(Settings, AreWholeAfterAKillInTheMiddleOfWriting) {
    const auto folder = Files::DataFolder();
    const auto filler = [](int generation) { return std::string(100'000 + generation % 97, 'a' + generation % 26); };
    const auto writeForEver = [&](int report) {
        Engine::Start(folder);
        for (int generation = Settings::GetInt("gold") + 1;; ++generation) {
            Settings::SetString("filler", filler(generation));
            StoreGold(generation);
            if (!Files::Flush() || write(report, &generation, sizeof generation) < 0) _exit(1);
        }
    };

    LogCapture log;
    for (int round = 0; round < 40; ++round) {
        int acknowledged = 0;
        Restart([&] {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            const pid_t child = fork();
            if (child == 0) writeForEver(ends[1]);
            close(ends[1]);
            ASSERT_GT(read(ends[0], &acknowledged, sizeof acknowledged), 0);
            std::this_thread::sleep_for(round * 370us);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) continue;
            close(ends[0]);
        });
        const int generation = Settings::GetInt("gold");
        ASSERT_GE(generation, acknowledged);
        ASSERT_TRUE(Settings::GetString("filler") == filler(generation));
    }
    EXPECT_FALSE(log.Has("unreadable"));
}

TEST(Settings, ThatAreDamagedAreSetAsideForThePreviousOnes) {
    int copies = 0;
    for (const std::string damage : {"", "{\"gold\": 2", "[2]"}) {
        LogCapture log;
        StoreGold(1);
        Files::Flush();
        StoreGold(2);
        Restart([&] { std::ofstream(Files::Path(Settings::FileName)) << damage; });

        EXPECT_EQ(Settings::GetInt("gold"), 1);
        EXPECT_EQ(Files::Read("settings.json.damaged-" + std::to_string(++copies)), damage);
        EXPECT_TRUE(log.Has("unreadable"));
    }
}

TEST(Settings, KeepEveryValueThatReadsAndACopyOfAFileWithOthers) {
    const std::string odd =
        R"({"ClientData": "profile", "gold": 2, "later": 4444444444444, "volume": 0.5, "on": true})";
    StoreGold(1);
    Files::Flush();
    LogCapture log;
    Restart([&] { std::ofstream(Files::Path(Settings::FileName)) << odd; });
    EXPECT_EQ(Settings::GetString("ClientData"), "profile");
    EXPECT_EQ(Settings::GetInt("gold"), 2);
    EXPECT_FALSE(Settings::Has("later") || Settings::Has("volume") || Settings::Has("on"));
    EXPECT_TRUE(log.Has("under later, volume, on"));
    EXPECT_EQ(Files::Read("settings.json.damaged-1"), odd);

    Restart();
    EXPECT_EQ(Settings::GetString("ClientData"), "profile");
    EXPECT_FALSE(Files::Exists("settings.json.damaged-2")) << "the values that read were stored again";
}

TEST(Files, AFullDiskLeavesTheOldFilesWholeAndTheWritesWaitForRoom) {
    const std::string large(100'000, 'x');
    Files::Write("cache/file", "old");
    StoreGold(1);
    ASSERT_TRUE(Files::Flush());
    const auto sizeOnDisk = [](const char* name) { return std::filesystem::file_size(Files::Path(name)); };
    const auto settingsSize = sizeOnDisk(Settings::FileName);
    {
        LogCapture log;
        FullDisk full;
        Files::Write("cache/file", large);
        Settings::SetString("large", large);
        StoreGold(2);
        EXPECT_FALSE(Files::Flush());
        EXPECT_TRUE(log.Has("cache/file: File too large"));
        EXPECT_EQ(sizeOnDisk("cache/file"), 3u);
        EXPECT_EQ(sizeOnDisk(Settings::FileName), settingsSize);
        EXPECT_FALSE(Files::Exists("cache/file.tmp"));
        EXPECT_TRUE(Files::Read("cache/file") == large);
    }
    Restart();
    EXPECT_EQ(sizeOnDisk("cache/file"), large.size());
    EXPECT_EQ(Settings::GetInt("gold"), 2);
    EXPECT_EQ(Files::Read("cache"), std::nullopt);
}
