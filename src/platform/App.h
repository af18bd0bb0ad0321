#pragma once

#include <filesystem>

#include "platform/Display.h"
#include "platform/input/Devices.h"

/// The program in a real window: real devices, real sound and the real clock.
class App {
public:
    App(const Display::Options& window, const std::filesystem::path& dataFolder);
    ~App();

    /// Runs frames until the player closes the window or the game quits.
    void Run();

private:
    Display display_;
    Devices devices_;
};
