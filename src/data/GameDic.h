#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/AppStore.h"
#include "data/Dic.h"
#include "data/GameLang.h"
#include "platform/core/Component.h"

/// Chooses the store build and the language at start-up, and translates texts from then on.
class GameDic : public Component {
public:
    static inline AppStore Store;
    static inline Handle<GameLang> Lang;  ///< null before `Init`

    EnumStores EnumStoreSet = EnumStores::CafeBazaar;
    std::vector<AppStore> Stores;
    std::vector<Handle<GameLang>> Langs;

    /// Once per run, before the common database is loaded.
    void Init();
    bool DicAvailable(EnumLangs language) const { return FindLang(language) != nullptr; }

    // Each look-up gives its key back when there is no translation, and the empty text before `Init`.
    static std::string tr(Dic key);
    static std::string db(std::string_view text);
    static std::string missionScript(std::string_view line);
    /// The static text of a "%key%", for code that sets a label after it was built.
    static std::string st(std::string_view key);

private:
    void OnFrame() override;
    void ApplyStore();
    GameLang* FindLang(EnumLangs language) const;
};
