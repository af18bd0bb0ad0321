// Measures the real game at 1280 x 720, and prints one "name value" line per figure. Every frame is finished by the
// graphics device before the next begins.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <numeric>

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "drive/Autopilot.h"
#include "game/DeviceSettings.h"
#include "game/GameManager.h"
#include "game/level/TerrainPictures.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/services/Http.h"
#include "scenes/levels/Levels.h"
#include "support/Frames.h"
#include "support/Mission.h"
#include "support/TempFolder.h"
#include "support/WholeGame.h"

namespace {

constexpr int Low = 0, Medium = 1, High = 2;
constexpr int FightWave = 40, FightFighter = 14;
// DrawFrames numbers these frames from -20 to -1: they run and draw in full, but their times are
// dropped.
constexpr int WarmUpFrames = 20;
// While more enemy fighters than this remain, the wounded stay wounded and can be shot down. At
// six or fewer, FightOn refills the living ones before every frame.
constexpr int EnemiesKeptAlive = 6;

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Mean and Percentile need at least one sample. PerSecond comes from the mean time, not from
// averaged rates: frames of 10 and 30 ms average 20 ms, which gives 50 a second.
struct Samples : std::vector<double> {
    double Mean() const { return std::accumulate(begin(), end(), 0.0) / static_cast<double>(size()); }
    double PerSecond() const { return 1000 / Mean(); }
    // Sorts a copy, so the samples keep their order, and rounds the index down. With 900 samples,
    // the 99th percentile is index 899 * 99 / 100 = 890, which leaves nine slower frames above it;
    // 100 gives the largest sample.
    double Percentile(size_t percent) const {
        std::vector<double> sorted = *this;
        std::ranges::sort(sorted);
        return sorted[(size() - 1) * percent / 100];
    }
};

/// A player who has played a few times has every finer terrain picture that the server hands out.
void DownloadTerrainPictures(const std::filesystem::path& dataFolder) {
    for (int level = TerrainPictures::FirstLevel; level <= TerrainPictures::LastLevel; ++level) {
        for (int terrain = 0; terrain < TerrainPictures::PerLevel; ++terrain) {
            const std::string name = TerrainPictures::FileName(level, terrain);
            // The JPEG bytes are copied unchanged under the .dat name. copy_file throws when the
            // target exists, so the data folder must not hold these pictures yet.
            std::filesystem::copy_file(Assets::Path("server/files/" + ReplaceAll(name, ".dat", ".jpg")),
                                       dataFolder / name);
        }
    }
}

// The endl flushes each figure, so those already measured are still printed if a later step fails.
void Report(const char* name, double value) { std::cout << Format("{0} {1:F2}", name, value) << std::endl; }

/// Keeps the fight at its height: the player lives, never runs dry, and most of the wave stays in the air.
void FightOn() {
    Player::Me->Hitpoint = Player::Me->MyProps.MaxHitpoint;
    for (int weapon = 0; weapon < std::ssize(CommonDB::Missiles); ++weapon) AmmoOf(weapon) = 1000;
    for (AIAirForce* unit : MissionManager::Me->AIAirForces)
        if (IsAlive(unit) && MissionManager::RemainingEnemyFighters() <= EnemiesKeptAlive)
            unit->Hitpoint = unit->MyProps.MaxHitpoint;
    Autopilot::Fly(Autopilot::Weapons::None);
    for (PadButton trigger : {PadButton::RT, PadButton::A, PadButton::B, PadButton::LB, PadButton::Y})
        InputFeed::Set(trigger, true);
}

class Bench {
public:
    void MeasureHangar() {
        BootToHangar();
        RunSeconds(1);
        Report("hangar_fps", DrawFrames(Medium, 240, [] {}).PerSecond());
        Samples saves;
        for (int i = 0; i < 200; ++i) saves.push_back(Milliseconds([] { GameManager::Client->SaveToPrefs(); }));
        Report("save_ms", saves.Mean());
    }

    void MeasureFight() {
        StartMission({.Fighter = FightFighter, .Wave = FightWave - 1, .RealLevel = true});
        // FightOn also runs during the wait, so the player survives until there is a living locked
        // enemy.
        const auto engaged = [] {
            FightOn();
            return IsAlive(Player::Me->LockedEnemy);
        };
        if (!RunUntil(engaged, 60)) throw std::runtime_error("the fight did not begin");

        const Samples medium = DrawFrames(Medium, 900, FightOn);
        Report("fight_fps", medium.PerSecond());
        Report("fight_p99_ms", medium.Percentile(99));
        // This must come before the next DrawFrames, which sets the maximum back to zero.
        Report("draw_calls", mostDrawCalls_);
        // The low and high runs carry on with the same mission, so they see later moments of the
        // same fight.
        Report("fight_fps_low", DrawFrames(Low, 400, FightOn).PerSecond());
        Report("fight_fps_high", DrawFrames(High, 200, FightOn).PerSecond());

        Samples undrawn;
        for (int frame = 0; frame < 1200; ++frame) {
            FightOn();
            // Only the update is timed: FightOn stays outside, and nothing is drawn.
            undrawn.push_back(Milliseconds([] { Engine::Update(FrameSeconds); }));
        }
        Report("fight_cpu_ms", undrawn.Mean());
    }

    /// The slowest level, from the request to its first finished picture.
    void MeasureLoading() {
        // A player who loads at medium quality has drawn at it before; that frame lets go of the high quality's
        // multisampled buffers, which would otherwise be counted against every load.
        Screen::Quality = Medium;
        Draw();
        Samples loads;
        for (int level = LevelCount; level > 0; --level) {
            loads.push_back(Milliseconds([&] {
                // The loop runs frames until the load reports that it is done; the one picture
                // drawn afterwards is part of the time.
                for (const auto load = Scenes::LoadAsync(Format("Level {0}", level)); !load->IsDone;) RunFrames();
                Draw();
            }));
        }
        Report("level_load_ms", loads.Percentile(100));
    }

private:
    void Draw() {
        display_.Draw();
        // Waiting here puts the graphics device's work inside the caller's timing, not just the
        // submission of it.
        display_.GetRenderer().Finish();
    }

    // The hook is a plain function pointer, so a lambda passed here cannot capture. It runs before
    // the clock starts, and its cost is not in the samples.
    Samples DrawFrames(int quality, int count, void (*beforeFrame)()) {
        Screen::Quality = quality;
        mostDrawCalls_ = 0;
        Samples frames;
        for (int frame = -WarmUpFrames; frame < count; ++frame) {
            beforeFrame();
            const double time = Milliseconds([&] {
                Engine::Update(FrameSeconds);
                Draw();
            });
            if (frame >= 0) frames.push_back(time);
            // Warm-up frames count towards this maximum, although their times are not kept.
            mostDrawCalls_ = std::max(mostDrawCalls_, display_.GetRenderer().DrawCalls());
        }
        return frames;
    }

    Display display_{{.Offscreen = true}};
    int mostDrawCalls_ = 0;
};

}  // namespace

int main() {
    Log::SetSink([](Log::Level, std::string_view line) {
        if (line.starts_with("FAULT")) std::cerr << line << '\n';
    });
    Http::LoopbackOnly = true;
    // Declared outside the guarded block, so that the folder outlives Engine::Stop.
    const TempFolder data;
    Guarded("the benchmark", [&] {
        // The display is made before the engine starts, and is destroyed at the end of this block,
        // before the engine stops.
        Bench bench;
        DownloadTerrainPictures(data.Path());
        Engine::Start(data.Path());
        WriteDeviceSettings("en");
        bench.MeasureHangar();
        bench.MeasureFight();
        bench.MeasureLoading();
        rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives ru_maxrss in kilobytes, so 262144 prints as 256. It is the peak of the whole
        // process, so it is read after all three measurements.
        Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    });
    Engine::Stop();
    // Faults are taken after the engine has stopped, so one logged while stopping also makes the
    // exit status 1.
    return Log::TakeFaults() ? 1 : 0;
}
