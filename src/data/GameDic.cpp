/*
 * Sets up the store build and the language at start-up, then serves text look-ups from the chosen
 * language. `Init` copies the chosen store's addresses to `ServerManager`, picks a language and
 * initialises it. The static look-ups share `Lang`, so they depend on `Init` having run.
 */
#include "data/GameDic.h"

#include "net/ServerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/services/Settings.h"

namespace {

// `list` selects which dictionary of the current language is searched. An entry with an empty
// value counts as untranslated, so the key comes back for it as well.
std::string Translate(GameLang::Texts GameLang::*list, std::string_view key) {
    const GameLang* language = GameDic::Lang;
    if (!language) return {};
    std::string text = GameLang::Find(language->*list, key).value_or("");
    return text.empty() ? std::string(key) : text;
}

void Show(const AppStore& store, bool shown) {
    for (Object* object : store.ShowOnlyObjects)
        if (object) object->SetActive(shown);
}

}  // namespace

void GameDic::Init() {
    Log::Info("Languages: " + GetObject().Name);
    // Comes first because the fallback language below is read from the chosen `Store`.
    ApplyStore();

    // The override beats the system language. A name that is unknown, or whose language is not in
    // `Langs`, leads to the store's default.
    std::string name = Settings::GetString("override_lang");
    if (name.empty()) name = Settings::GetString("system_lang");
    const auto wanted = LanguageNamed(name);
    Log::Info(Format("Default language: {0}", NameOf(Store.DefaultEnumLang)));
    Lang = FindLang(wanted && DicAvailable(*wanted) ? *wanted : Store.DefaultEnumLang);
    Lang->Init();
}

void GameDic::ApplyStore() {
    Store = AppStore::Pick(Stores, EnumStoreSet);
    ServerManager::ProjectName = Store.ProjectName;
    ServerManager::PortNo = Store.PortNo;
    ServerManager::IPAddress = Store.IpAddress;
    ServerManager::Website = Store.Website;
    // Hides every store's objects before showing the chosen one's; in the other order, an object
    // listed by two stores would end up hidden.
    for (const AppStore& store : Stores) Show(store, false);
    Show(Store, true);
}

GameLang* GameDic::FindLang(EnumLangs language) const {
    for (GameLang* candidate : Langs)
        if (candidate && candidate->EnumLang == language) return candidate;
    return nullptr;
}

void GameDic::OnFrame() {
    if (Input::WentDown(Key::L))
        Log::Error(Join({Store.StoreName, Store.IpAddress, Store.Website, Store.PrivacyPolicyURL}, ";"));
}

// The dictionary names carry the percent signs, so they are added around the key's name before the
// search.
std::string GameDic::tr(Dic key) { return Translate(&GameLang::DyTexts, Format("%{0}%", NameOf(key))); }
std::string GameDic::db(std::string_view text) { return Translate(&GameLang::DBTexts, text); }
std::string GameDic::missionScript(std::string_view line) { return Translate(&GameLang::MissionScripts, line); }
std::string GameDic::st(std::string_view key) { return Translate(&GameLang::StTexts, key); }
