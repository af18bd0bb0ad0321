#pragma once

/// Sets up the game's data without its scenes: the language (English unless the settings choose another), the
/// packaged database, the cipher's pass phrase and a fresh profile in `GameManager::Client`.
void LoadGameData();
