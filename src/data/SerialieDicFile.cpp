/*
 * Writes a language's texts to its packaged dictionary file, one JSON array per line.
 */
#include "data/SerialieDicFile.h"

#include "data/GameLang.h"
#include "platform/core/Text.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"

void SerialieDicFile(const GameLang& language) {
    std::vector<std::string> lines;
    // `GameLang::ReadDictionary` assigns lines by position, so this order must match its own.
    // Sprite renames and fonts are not written.
    for (const auto* list : {&language.StTexts, &language.DyTexts, &language.DBTexts, &language.MissionScripts}) {
        Json entries = Json::array();
        for (const auto& [name, value] : *list) entries.push_back({{"Name", name}, {"Value", value}});
        lines.push_back(DumpJson(entries));
    }
    Files::Write(Format("Assets/Resources/Dic{0}.txt", NameOf(language.EnumLang)), Join(lines, "\n"));
}
