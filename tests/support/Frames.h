#pragma once

#include <functional>

/// The length of a frame on the virtual clock.
inline constexpr double FrameSeconds = 1.0 / 60;

/// Run the game without a window. Between frames the clock waits for requests and background work.
void RunFrames(int count = 1);
/// `seconds` are real ones, so they also pass while the game is paused.
void RunSeconds(double seconds);
/// False when `done` has not held within `limit` seconds.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limit = 30);
