#pragma once

inline constexpr int LevelCount = 6;

/// Registers the scenes "Level 1" to "Level 6": land, sea, sky and the level manager.
void RegisterLevels();
