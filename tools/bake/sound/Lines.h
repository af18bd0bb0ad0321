#pragma once

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using Words = std::vector<std::string>;

/// Calls `take` with the words of each line that is neither empty nor a comment. An error names the line.
inline void ReadLines(const std::string& path, const std::function<void(const Words&)>& take) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        std::istringstream stream(line);
        const Words words{std::istream_iterator<std::string>(stream), {}};
        if (words.empty() || words[0][0] == '#') continue;
        try {
            take(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

/// The word that follows `key`, or `fallback`.
inline std::string WordAfter(const Words& words, const std::string& key, const std::string& fallback = "") {
    for (size_t i = 1; i + 1 < words.size(); ++i)
        if (words[i] == key) return words[i + 1];
    return fallback;
}

inline float NumberAfter(const Words& words, const std::string& key, float fallback = 0) {
    const std::string word = WordAfter(words, key);
    return word.empty() ? fallback : std::stof(word);
}
