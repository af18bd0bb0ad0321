#pragma once

#include <filesystem>

/// The platform as a whole, without window, drawing or sound device: whoever owns the clock calls `Update`.
class Engine {
public:
    /// Opens the services on the folder that holds the player's data.
    static void Start(const std::filesystem::path& dataFolder);
    /// Destroys every object, writes what is unsaved and closes the services.
    static void Stop();

    /// One frame, short of drawing it.
    static void Update(double realSeconds);

    /// Asks whoever runs the frames to end the program.
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }

private:
    static inline bool quitRequested_ = false;
};
