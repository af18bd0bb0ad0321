// A dictionary file, which the server hands out and the game keeps. One that passes the check must also read.
#include "FuzzGame.h"
#include "data/GameLang.h"
#include "platform/core/Object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame game(false);
    const std::string_view file = Bytes(data, size);
    const bool dictionary = GameLang::IsDictionary(file);
    GameLang& language = Object::Create("Language").Add<GameLang>();
    try {
        language.ReadDictionary(file);
    } catch (const std::exception&) {
        FUZZ_REQUIRE(!dictionary);
        return 0;
    }
    for (const GameLang::Texts* texts : {&language.StTexts, &language.DyTexts, &language.DBTexts, &language.SpNames})
        for (const GameLang::LangText& text : *texts) FUZZ_REQUIRE(GameLang::Find(*texts, text.Name).has_value());
    return 0;
}
