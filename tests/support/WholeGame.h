#pragma once

#include <functional>

class GameClient;

// The real game with its real scenes, without a window. Start a `ServerProcess` first for a game with a server.
// These throw when the game does not get there.

/// Launches the game unless it is running, and runs it until the profile has been loaded. Where the start-up
/// leads is then still open for a second, in which the profile and the tags can be changed.
void RunUntilProfileLoaded();

/// Launches the game for a pilot who has finished the tutorial and has no popup waiting, and runs it until the
/// loading screens have left the hangar. `seed` may change the profile before the game has looked at it.
void BootToHangar(const std::function<void(GameClient&)>& seed = {});

/// Goes through the loading screen into a mission, and runs until it has been set up.
void EnterMission(int operation, int mission);
