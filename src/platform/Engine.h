#pragma once

#include <filesystem>

/// The platform as a whole, without window, drawing or sound device: whoever owns the clock calls `Update`.
class Engine {
public:
    /// Opens the services on the folder that holds the player's data.
    static void Start(const std::filesystem::path& dataFolder);
    /// Destroys every object, writes what is unsaved and closes the services.
    static void Stop();
    /// Puts the engine back as a new process finds it: no scenes, the clocks at 0, nothing pressed, the first random
    /// seed, the device's own clock, no mapped hosts and nothing measured or packed yet. Only while stopped, for a
    /// program that runs the game many times over.
    static void Reset();

    /// One frame, short of drawing it.
    static void Update(double realSeconds);

    /// Asks whoever runs the frames to end the program.
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }

private:
    static inline bool quitRequested_ = false;
};
