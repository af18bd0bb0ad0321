/*
 * Reads, checks and searches dictionary files, which hold one JSON array per line, assigned to the
 * four lists by position. The stored file is created from the packaged text when absent, and its
 * entries are then merged over those already in memory.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "data/CommonDB.h"
#include "data/GameLang.h"
#include "net/TarvikDebug.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Files.h"

namespace {

constexpr size_t ListCount = 4;

// Builds the merged list aside and assigns it last, so a line that fails to parse leaves `list`
// untouched. A missing or null value becomes an empty text; a missing name throws.
void ReadList(const std::string& line, GameLang::Texts& list) {
    const auto entries = nlohmann::json::parse(line);
    GameLang::Texts read;
    std::set<std::string> names;
    for (const auto& entry : entries.get_ref<const nlohmann::json::array_t&>()) {
        const bool hasValue = entry.contains("Value") && !entry["Value"].is_null();
        read.push_back({entry.at("Name").get<std::string>(), hasValue ? entry["Value"].get<std::string>() : ""});
        names.insert(read.back().Name);
    }
    // Keeps entries the file lacks. With a=0, b=2 in memory and a=1 in the file, the result is
    // a=1, b=2.
    for (GameLang::LangText& earlier : list)
        if (!names.contains(earlier.Name)) read.push_back(std::move(earlier));
    list = std::move(read);
}

}  // namespace

void GameLang::ReadDictionary(std::string_view file) {
    const std::array<Texts*, ListCount> lists{&StTexts, &DyTexts, &DBTexts, &MissionScripts};
    const std::vector<std::string> lines = Split(file, '\n');
    // A file with too few lines changes nothing and does not throw.
    if (lines.size() < lists.size()) return;
    // The lists are replaced one at a time: if the third line fails, the first two already hold
    // the file's texts.
    for (size_t i = 0; i < lists.size(); ++i) ReadList(lines[i], *lists[i]);
}

bool GameLang::IsDictionary(std::string_view file) {
    const std::vector<std::string> lines = Split(file, '\n');
    try {
        for (size_t i = 0; i < ListCount; ++i) {
            Texts list;
            // `at` throws when a line is missing, which makes a short file fail like an unparsable
            // one.
            ReadList(lines.at(i), list);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void GameLang::ReadStoredDictionary() {
    const std::string path = Format(CommonDB::LocalDicPath(), NameOf(EnumLang));
    Log::Info("Dictionary: " + path);
    try {
        // An existing file is left alone, so its texts take precedence over the packaged ones.
        if (!Files::Exists(path)) {
            TarvikDebug::Log("Writing Dic File for the first time");
            Files::Write(path, DicFile);
        }
        // An unreadable file counts as empty, and the lists stay as they were.
        ReadDictionary(Files::Read(path).value_or(""));
    } catch (const std::exception& error) {
        Log::Error(std::string("Dic Init Problem! ") + error.what());
    }
}

std::optional<std::string> GameLang::Find(const Texts& texts, std::string_view name) {
    // With duplicate names the earliest entry wins.
    const auto found = std::ranges::find(texts, name, &LangText::Name);
    if (found == texts.end()) return std::nullopt;
    return ReplaceAll(found->Value, "\\n", "\n");
}
