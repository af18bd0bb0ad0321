/*
 * Builds the dictionary component and one child object for each language, with its text read from
 * an asset named after the language. The texts are read and parsed here, before the dictionary is
 * returned.
 */
#include "scenes/Languages.h"

#include "data/GameDic.h"
#include "platform/core/Assets.h"
#include "platform/core/Text.h"

GameDic& BuildLanguages(Object& object, const std::vector<Handle<Transform>>& mirrored) {
    auto& dictionary = object.Add<GameDic>();
    dictionary.Stores = AppStore::AllConfigured();
    dictionary.EnumStoreSet = AppStore::ConfiguredStore();

    for (EnumLangs name : {EnumLangs::en, EnumLangs::fa, EnumLangs::ar, EnumLangs::ch}) {
        auto& language = object.AddChild(Format("Language {0}", NameOf(name))).Add<GameLang>();
        language.EnumLang = name;
        language.DicFile = Assets::Read(Format("Dic{0}.txt", NameOf(name)));
        language.ReadDictionary(language.DicFile);
        // Both right-to-left languages receive the same list of objects to mirror; the other two
        // keep their default alignment and list.
        if (name == EnumLangs::fa || name == EnumLangs::ar) {
            language.LangAlign = GameLang::Alignment::RightToLeft;
            language.MirrorObjects = mirrored;
        }
        dictionary.Langs.push_back(language);
    }
    return dictionary;
}
