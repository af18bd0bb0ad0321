/*
 * Plays a script against the running game, line by line, until a line fails, the script ends or a
 * restart is asked for. Play sets up the engine, server and display through Begin, then RunLine
 * calls the verb of each line; Launch and the frame functions here start the game and move it on.
 * A fault the game reports fails the line during which it came. A restart replaces the whole
 * process, so of the state kept here only Progress reaches the next one.
 */
#include "drive/Driver.h"

#include <unistd.h>

#include <deque>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "drive/Verbs.h"
#include "game/DeviceSettings.h"
#include "net/ServerManager.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "platform/render/Renderer.h"
#include "platform/services/Http.h"
#include "platform/services/Links.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Canvas.h"
#include "scenes/GameScenes.h"
#include "support/Frames.h"
#include "support/ServerProcess.h"

namespace {

/// The game is full of statics, so a restart is a new process. This variable carries the script's state into it.
constexpr const char* ResumeVariable = "CONTRAIL_DRIVE_RESUME";
constexpr const char* NoServer = "127.0.0.1:1";
constexpr size_t LogLinesKept = 25;

struct Progress {
    std::string Folder;
    std::string Device = "first";  ///< which data folder
    size_t Line = 0;
    bool ServerRuns = false;
    std::map<std::string, std::string> Values;
};
// A field missing from this list would be back at its default after a restart.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, Folder, Device, Line, ServerRuns, Values)

Driver::Options given;
Progress progress;
std::optional<Display> display;
std::optional<ServerProcess> server;
std::map<std::string, std::function<void()>> everyFrame;
std::deque<std::string> recentLog;
std::string lastLink;
bool launched = false, restartRequested = false;

Progress ResumeOrBegin() {
    if (const char* state = std::getenv(ResumeVariable)) return nlohmann::json::parse(state);
    if (!given.Data.empty()) {
        std::filesystem::create_directories(given.Data);
        return {std::filesystem::absolute(given.Data)};
    }
    Progress fresh{std::filesystem::temp_directory_path() / "contrail-drive-XXXXXX"};
    // mkdtemp writes the name it chose over the X's, so Folder then holds the real path.
    if (!mkdtemp(fresh.Folder.data())) throw std::runtime_error("cannot make a temporary folder");
    return fresh;
}

// Stops a running server before starting another, because both would use the same folder. The game
// is rerouted each time, so it does not keep the address of a server that has gone.
void SetServer(bool runs, int stopSignal = SIGTERM) {
    if (server) server->Stop(stopSignal);
    server.reset();
    if (runs) server.emplace(std::filesystem::path(progress.Folder) / "server");
    progress.ServerRuns = runs;
    ServerManager::RouteTo(runs ? server->Address() : NoServer);
}

void KeepLogLine(Log::Level, std::string_view line) {
    if (given.Verbose || line.starts_with("FAULT")) std::cerr << line << '\n';
    recentLog.emplace_back(line);
    if (recentLog.size() > LogLinesKept) recentLog.pop_front();
}

void ThrowOnFault() {
    if (Log::TakeFaults()) throw std::runtime_error("the game reported a fault");
}

void Begin() {
    Log::SetSink(KeepLogLine);
    Random::Seed(given.Seed);
    Http::LoopbackOnly = true;
    Links::Replace([](const std::string& address) { lastLink = address; });
    Screen::SetDeviceSize(given.Size);
    if (!given.Out.empty()) {
        std::filesystem::create_directories(given.Out);
        display.emplace(Display::Options{.Size = given.Size, .Offscreen = true});
    }
    Engine::Start(std::filesystem::path(progress.Folder) / progress.Device);
    SetServer(progress.ServerRuns);
}

void End() {
    everyFrame.clear();
    Engine::Stop();
    server.reset();
    display.reset();
    Log::SetSink({});
}

bool RunLine(const ScriptLine& line) {
    // Values are filled in after the line was split, so one with spaces stays a single argument. A
    // {name} that was never remembered stays as written.
    Words words = line.Command;
    for (std::string& word : words)
        for (const auto& [name, value] : progress.Values) word = ReplaceAll(word, "{" + name + "}", value);
    try {
        Verb::Call(words);
        ThrowOnFault();
        return true;
    } catch (const std::exception& error) {
        // Detached first, so that whatever the picture logs does not push older lines out of
        // recentLog.
        Log::SetSink({});
        if (!given.Verbose)
            for (const std::string& logged : recentLog) std::cerr << "  log: " << logged << '\n';
        std::cerr << line.Where << ": " << Join(words, " ") << ": " << error.what() << '\n';
        Driver::SavePicture("failure");
        return false;
    }
}

const Verb serverVerb("server start|stop|kill: a real server, which keeps its data between starts",
                      [](const Args& args) {
                          const std::string& what = args.Text(0);
                          if (what != "start" && what != "stop" && what != "kill")
                              throw std::runtime_error("start, stop or kill");
                          SetServer(what == "start", what == "kill" ? SIGKILL : SIGTERM);
                      });

const Verb restartVerb("restart [DEVICE]: quits and starts again, on another data folder when one is named",
                       [](const Args& args) {
                           if (!args.empty()) progress.Device = args[0];
                           // Only a flag: Play leaves its loop after this line, and restarts only
                           // if the line raised no fault.
                           restartRequested = true;
                       });

const Verb launchVerb("launch: starts the game now, without running a frame", [](const Args&) { Driver::Launch(); });
const Verb setVerb("set KEY VALUE: writes a setting; a number is stored as one", [](const Args& args) {
    const auto number = ParseInt(args.Text(1));
    number ? Settings::SetInt(args[0], *number) : Settings::SetString(args[0], args[1]);
});
const Probe settingProbe("setting KEY: empty when absent", [](const Args& args) {
    // The integer serves as the fallback for GetString, so a setting stored as a number still
    // reads as text. Has comes first to tell an absent key from a zero.
    return Settings::Has(args.Text(0)) ? Settings::GetString(args[0], std::to_string(Settings::GetInt(args[0]))) : "";
});
const Probe linkProbe("link: the address opened last", [](const Args&) { return lastLink; });
const Probe quitProbe("quit: whether the game has asked to end",
                      [](const Args&) { return Truth(Engine::QuitRequested()); });

}  // namespace

bool Driver::Play(const Options& options) {
    given = options;
    const std::vector<ScriptLine> lines = ReadScript(options.Script);
    progress = ResumeOrBegin();
    Begin();
    // Line moves on before the line runs: a restart at index 4 saves 5, and the new process
    // continues behind it instead of restarting forever.
    bool held = true;
    while (held && !restartRequested && progress.Line < lines.size()) held = RunLine(lines[progress.Line++]);
    End();
    // Counted after End, so that a fault during shutdown fails the run too.
    held &= Log::TakeFaults() == 0;

    if (held && restartRequested) {
        setenv(ResumeVariable, nlohmann::json(progress).dump().c_str(), 1);
        // Returns only on failure. On success the clean-up below is not reached, so a temporary
        // folder lives on until the process that finishes the script removes it.
        execv("/proc/self/exe", options.CommandLine);
        held = false;
    }
    if (given.Data.empty()) std::filesystem::remove_all(progress.Folder);
    return held;
}

const Driver::Options& Driver::Given() { return given; }

void Driver::Launch() {
    if (!launched) LaunchInstead(LaunchGame);
}

void Driver::LaunchInstead(const std::function<void()>& start) {
    // Set before start runs, so that a frame run from within it does not launch the game again.
    launched = true;
    WriteDeviceSettings(given.Language);
    start();
}

void Driver::RunFrame() {
    Launch();
    // Goes over a copy, because the work may itself call EveryFrame and change the map.
    for (const auto& [name, work] : std::map(everyFrame)) work();
    RunFrames();
    ThrowOnFault();
}

void Driver::RunFor(float seconds) {
    // Even zero seconds run one frame.
    for (int frame = std::max(1, RoundToInt(seconds / FrameSeconds)); frame > 0; --frame) RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& done, float limit) {
    Launch();
    // The condition is tested before each frame and once after the last: a limit worth three
    // frames gives four tests. With a limit of zero it is tested once and no frame runs.
    for (int frames = RoundToInt(limit / FrameSeconds); !done(); RunFrame())
        if (frames-- <= 0) return false;
    return true;
}

// A second call with the same name replaces the work, and an empty function removes it.
void Driver::EveryFrame(const std::string& name, std::function<void()> work) {
    if (work)
        everyFrame[name] = std::move(work);
    else
        everyFrame.erase(name);
}

void Driver::Remember(const std::string& name, const std::string& value) { progress.Values[name] = value; }

std::string Driver::Recall(const std::string& name) {
    const auto value = progress.Values.find(name);
    return value == progress.Values.end() ? "" : value->second;
}

void Driver::SavePicture(const std::string& name) {
    if (!display) {
        // Painting alone finds the sprites that are missing.
        Overlay unseen;
        return Canvas::PaintAll(unseen);
    }
    display->Draw();
    std::ofstream(given.Out / (name + ".png"), std::ios::binary) << display->GetRenderer().Capture().EncodePng();
}
