#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Http.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

/// What a fuzz target of the game stands on: a started engine on an empty data folder, with the packaged database and
/// a fresh profile, for the span of one input. A fault that the game logs (an exception that escaped into a frame,
/// say) ends the run as a finding, since a player would have met it too.
class FuzzGame {
public:
    explicit FuzzGame(bool withData = true) {
        Http::LoopbackOnly = true;
        Log::SetSink([](Log::Level, std::string_view) {});
        Engine::Start(folder_.Path());
        if (withData) LoadGameData();
    }
    FuzzGame(const FuzzGame&) = delete;
    ~FuzzGame() {
        Engine::Stop();
        if (Log::TakeFaults() > 0) std::abort();
    }

    const TempFolder& Folder() const { return folder_; }

private:
    TempFolder folder_;
};

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// Fails the run, as a sanitizer would, when a check over the input does not hold.
#define FUZZ_REQUIRE(condition)                                                                 \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: does not hold: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)
