// bake-dictionary LANGUAGE OUTPUT SOURCE...
//
// A source holds list headers such as "[static]", keys at the start of a line, and under each key one indented
// "LANGUAGE: text" line for every language. A line that starts with "#" is a comment.

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

/// In the order of a dictionary file's lines.
constexpr std::array<std::string_view, 4> Headers = {"[static]", "[dynamic]", "[database]", "[script]"};
constexpr std::array<std::string_view, 4> Languages = {"en", "fa", "ar", "ch"};

// Place is the "path:line" of the key, kept so that later complaints can point to it.
struct Entry {
    std::string Place;
    std::map<std::string, std::string> Texts;
};
using List = std::map<std::string, Entry>;
using Lists = std::array<List, Headers.size()>;

// The complaint is built before the check, so its parts must be valid even when `holds` is true.
void Require(bool holds, const std::string& place, const std::string& complaint) {
    if (!holds) throw std::runtime_error(place + ": error: " + complaint);
}

std::string Trim(const std::string& text) {
    // getline leaves the "\r" of Windows line ends, so it counts as blank here.
    const size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

void AddText(Entry& entry, const std::string& line, const std::string& place) {
    // Only the first colon divides: "en: Time: {0}" gives the text "Time: {0}".
    const size_t colon = line.find(':');
    const std::string language = line.substr(0, colon);
    Require(colon != std::string::npos && std::ranges::count(Languages, language), place,
            "expected \"LANGUAGE: text\"");
    Require(entry.Texts.emplace(language, Trim(line.substr(colon + 1))).second, place, language + " is given twice");
}

// The lists are shared by all sources, so a key may appear once per list across every file, though
// again in another list.
void ReadSource(const std::string& path, Lists& lists) {
    std::ifstream file(path);
    Require(file.is_open(), path, "cannot be read");
    List* list = nullptr;
    Entry* entry = nullptr;
    int number = 0;
    for (std::string raw; std::getline(file, raw);) {
        const std::string place = path + ":" + std::to_string(++number), line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (const auto header = std::ranges::find(Headers, line); header != Headers.end()) {
            list = &lists[header - Headers.begin()];
            // Without this, a text right after a header would join the last key of the list
            // before.
            entry = nullptr;
        } else if (raw[0] != line[0]) {
            // The raw line and its trimmed form begin differently only when the line is indented.
            Require(entry, place, "a text without a key");
            AddText(*entry, line, place);
        } else {
            Require(list, place, "a key before any list header");
            // For a known key, emplace keeps the old entry, so the complaint names its first
            // place. The pointer to the entry outlives later insertions, as map elements stay put.
            const auto [slot, isNew] = list->emplace(line, Entry{place});
            Require(isNew, place, line + " is already defined at " + slot->second.Place);
            entry = &slot->second;
        }
    }
}

/// Which of the fields "{0}" to "{9}" a text has.
std::string Fields(const std::string& text) {
    // Digits are gathered in rising order, so order and repetition do not matter: "{1} of {0}" and
    // "{0}/{1}" both give "01". The closing brace is not looked at.
    std::string fields;
    for (char digit = '0'; digit <= '9'; ++digit)
        if (text.find(std::string{'{', digit}) != std::string::npos) fields += digit;
    return fields;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        // The cast keeps UTF-8 bytes, which are negative where char is signed, from being blanked
        // like control characters.
        quoted += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
    return quoted + '"';
}

std::string JsonLine(List& list, const std::string& language) {
    std::string items;
    for (auto& [key, entry] : list) {
        // operator[] adds an empty text where none was given, so missing and empty texts fail
        // alike. Only the requested language is checked, against the English fields.
        const std::string& text = entry.Texts[language];
        Require(!text.empty(), entry.Place, key + " has no text for " + language);
        Require(Fields(text) == Fields(entry.Texts["en"]), entry.Place, key + " has other fields in " + language);
        items += (items.empty() ? "{\"Name\":" : ",{\"Name\":") + Quoted(key) + ",\"Value\":" + Quoted(text) + "}";
    }
    // An empty list still gives "[]", so the output always has one line per header, and its keys
    // are sorted whatever the order of the sources.
    return "[" + items + "]\n";
}

}  // namespace

int main(int argc, char** argv) try {
    Require(argc >= 3, argv[0], "usage: bake-dictionary LANGUAGE OUTPUT SOURCE...");
    Lists lists;
    for (int i = 3; i < argc; ++i) ReadSource(argv[i], lists);
    std::string dictionary;
    for (List& list : lists) dictionary += JsonLine(list, argv[1]);
    // The output is opened only after every check has passed, so a faulty source leaves the old
    // file alone.
    std::ofstream output(argv[2]);
    // Flushing first brings out write errors that the buffer would hide, such as a full disk.
    Require(!(output << dictionary).flush().fail(), argv[2], "cannot be written");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
