/*
 * Parses the text of a description into statements and answers questions about their options. An
 * unindented line starts a statement with a verb, plain words and key=value pairs; indented lines
 * add rows of numbers to the statement before them. Bad numbers throw instead of being skipped.
 */
#include "Statement.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::vector<float> Numbers(const std::string& text) {
    std::istringstream stream(text);
    std::vector<float> numbers(std::istream_iterator<float>(stream), {});
    // Reading stops at the first thing that is no number, short of the end of the text: "1 2 x"
    // throws, while empty text gives an empty list.
    if (!stream.eof()) throw std::runtime_error("not numbers: " + text);
    return numbers;
}

}  // namespace

bool Statement::Has(const std::string& flagOrKey) const {
    return Options.contains(flagOrKey) || std::ranges::count(Words, flagOrKey) > 0;
}

std::string Statement::Text(const std::string& key, const std::string& otherwise) const {
    return Options.contains(key) ? Options.at(key) : otherwise;
}

std::vector<float> Statement::List(const std::string& key) const {
    std::string text = Text(key);
    std::ranges::replace(text, ',', ' ');
    return Numbers(text);
}

// A key that is present but has no number throws from `at`, and does not fall back to `otherwise`.
float Statement::Value(const std::string& key, float otherwise) const {
    return Options.contains(key) ? List(key).at(0) : otherwise;
}

Vec2 Statement::Pair(const std::string& key, Vec2 otherwise) const {
    if (!Options.contains(key)) return otherwise;
    const auto list = List(key);
    return {list.at(0), list.at(1)};
}

std::vector<Statement> Statement::ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    std::vector<Statement> all;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        // Everything from a # on is a comment, so colours have to be written without one.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        // An indented line before the first statement has nothing to join and is read as a
        // statement itself.
        if (line[0] == ' ' && !all.empty()) {
            std::istringstream rows(line);
            // One line can hold several rows: " 0 0 1 | 2 0 1" adds two rows of three.
            for (std::string row; std::getline(rows, row, '|');) all.back().Rows.push_back(Numbers(row));
            continue;
        }
        Statement& statement = all.emplace_back();
        statement.Line = number;
        std::istringstream words(line);
        words >> statement.Verb;
        for (std::string word; words >> word;) {
            // The split is at the first equals sign, so a value may contain more of them. A
            // repeated key keeps its last value.
            if (const size_t equals = word.find('='); equals != std::string::npos)
                statement.Options[word.substr(0, equals)] = word.substr(equals + 1);
            else
                statement.Words.push_back(word);
        }
    }
    return all;
}
