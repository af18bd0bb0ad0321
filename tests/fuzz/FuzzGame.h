#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/AppStore.h"
#include "data/CommonDB.h"
#include "data/Configuration.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "data/GameLang.h"
#include "game/GameManager.h"
#include "net/ServerManager.h"
#include "platform/Engine.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/services/Http.h"
#include "support/TempFolder.h"

/// What the tests' game data holds, in English alone, with the dictionary and the database read once per process:
/// a fuzzer runs thousands of inputs, and these texts are the same for every one.
inline void LoadGameDataOnce() {
    Object& holder = Object::Create("Game Data");
    holder.SetActive(false);  // a server manager that woke would start the whole game
    holder.KeepAcrossScenes();
    ServerManager::Me = holder.Add<ServerManager>();
    ServerManager::Me->CipherPassword = Configuration::Text("cipherPassword");

    auto& dictionary = holder.Add<GameDic>();
    dictionary.Stores = AppStore::AllConfigured();
    dictionary.EnumStoreSet = AppStore::ConfiguredStore();
    auto& language = holder.AddChild("Language en").Add<GameLang>();
    static const struct Lists {
        std::string DicFile;
        GameLang::Texts StTexts, DyTexts, DBTexts, SpNames, MissionScripts;
        std::vector<GameLang::LangFont> Fonts;
    } read = [&] {
        language.ReadDictionary(Assets::Read("Dicen.txt"));
        return Lists{Assets::Read("Dicen.txt"), language.StTexts,        language.DyTexts, language.DBTexts,
                     language.SpNames,          language.MissionScripts, language.Fonts};
    }();
    language.DicFile = read.DicFile;
    language.StTexts = read.StTexts, language.DyTexts = read.DyTexts, language.DBTexts = read.DBTexts;
    language.SpNames = read.SpNames, language.MissionScripts = read.MissionScripts, language.Fonts = read.Fonts;
    dictionary.Langs.push_back(language);
    dictionary.Init();

    // The database lives in statics, which outlast the engine. A target that changes it loads it again.
    static const bool loaded = CommonDB::LoadInfo(CommonDB::PackagedText());
    (void)loaded;
    GameManager::Client = std::make_shared<GameClient>();
}

/// What a fuzz target of the game stands on: a started engine on an empty data folder, with the packaged database and
/// a fresh profile, for the span of one input. A fault that the game logs (an exception that escaped into a frame,
/// say) ends the run as a finding, since a player would have met it too.
class FuzzGame {
public:
    explicit FuzzGame(bool withData = true) {
        Http::LoopbackOnly = true;
        Log::SetSink([](Log::Level, std::string_view) {});
        Engine::Start(folder_.Path());
        if (withData) LoadGameDataOnce();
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
