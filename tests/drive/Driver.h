#pragma once

#include <functional>

#include "drive/Script.h"
#include "platform/core/Math.h"

/// Plays a script against the real game, on a virtual clock.
class Driver {
public:
    struct Options {
        std::filesystem::path Script;
        std::filesystem::path Out;  ///< where pictures go; without it nothing is drawn
        std::filesystem::path
            Data;  ///< a data folder that outlives the run; without it a fresh one is made and removed
        std::string Language = "en";
        glm::ivec2 Size{1280, 720};
        int Seed = 1;
        bool Verbose = false;
        char** CommandLine = nullptr;  ///< a restart runs it again
    };

    /// True when every line held and nothing threw.
    static bool Play(const Options& options);
    static const Options& Given();

    /// Starts the game unless something has been started. The first frame does it by itself, so the lines before
    /// it can prepare the data folder.
    static void Launch();
    /// Starts a test scene in place of the game.
    static void LaunchInstead(const std::function<void()>& start);

    /// These throw when the game has reported a fault. Times are real seconds, which also pass during a pause.
    static void RunFrame();
    static void RunFor(float seconds);
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, float limit);
    /// Sets what runs before every frame under that name, such as the autopilot; an empty function removes it.
    static void EveryFrame(const std::string& name, std::function<void()> work);

    static void Remember(const std::string& name, const std::string& value);
    /// What was remembered under the name, across restarts too; empty when nothing was.
    static std::string Recall(const std::string& name);
    static void SavePicture(const std::string& name);
};
