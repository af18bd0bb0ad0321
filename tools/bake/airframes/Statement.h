#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

/// One line of a description, with the rows of numbers indented below it. See assets/airframes/README.md.
struct Statement {
    std::string Verb;
    std::vector<std::string> Words;
    std::map<std::string, std::string> Options;  ///< written as key=value
    std::vector<std::vector<float>> Rows;
    int Line = 0;

    float Number(size_t word) const { return std::stof(Words.at(word)); }
    Vec3 Point(size_t firstWord) const { return {Number(firstWord), Number(firstWord + 1), Number(firstWord + 2)}; }
    Vec3 Colour(size_t word) const { return ParseColour(Words.at(word)); }
    bool Has(const std::string& flagOrKey) const;
    std::string Text(const std::string& key, const std::string& otherwise = "") const;
    /// An option's comma-separated numbers; none when it is absent.
    std::vector<float> List(const std::string& key) const;
    float Value(const std::string& key, float otherwise) const;
    Vec2 Pair(const std::string& key, Vec2 otherwise) const;

    static Vec3 ParseColour(const std::string& hex) { return Rgb(std::stoul(hex, nullptr, 16)); }
    static std::vector<Statement> ReadAll(const std::filesystem::path& file);
};
