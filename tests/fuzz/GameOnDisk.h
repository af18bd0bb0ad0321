#pragma once

// What the targets that read the game's stored data share: the game's data without its scenes, on a data folder of
// their own, with the log kept quiet so that a run spends its time in the parsers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

inline const TempFolder& FuzzDataFolder() {
    static const TempFolder folder;
    return folder;
}

/// Starts the engine and loads the database, the dictionary and the cipher's pass phrase, once per process.
inline void StartGameData() {
    static const bool started = [] {
        Log::SetSink([](Log::Level, std::string_view) {});
        Engine::Start(FuzzDataFolder().Path());
        LoadGameData();
        return true;
    }();
    (void)started;
}

inline std::string TextOf(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }
