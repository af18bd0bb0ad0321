#include "platform/App.h"

#include <chrono>
#include <thread>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/Screen.h"

App::App(const Display::Options& window, const std::filesystem::path& dataFolder) : display_(window) {
    Engine::Start(dataFolder);
    Audio::OpenDevice();
}

App::~App() { Engine::Stop(); }

void App::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // A little under a frame, so that a display of the same rate sets the pace and not our sleep.
    constexpr double FrameShare = 0.97;

    for (auto last = Clock::now(); !Engine::QuitRequested();) {
        std::this_thread::sleep_until(last + Seconds(FrameShare / Screen::TargetFrameRate));
        if (!devices_.Poll(display_.PointerArea())) return;
        const auto now = Clock::now();
        Engine::Update(Seconds(now - std::exchange(last, now)).count());
        display_.Draw();
        display_.Present();
    }
}
