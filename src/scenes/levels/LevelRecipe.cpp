/*
 * Splits a level's text into keyed lines of words and leaves the words as text until someone asks
 * for a number or a colour. A wrong word therefore goes unnoticed at loading and throws at its
 * first use.
 */
#include "scenes/levels/LevelRecipe.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace {

// The whole word must be used up, so "12x" throws. Colours are read in base 16 without a prefix:
// "0xFF" would stop at the x and throw too. The message counts words from 1.
template <class T, class... Base>
T Parse(const LevelRecipe::Line& line, size_t index, Base... base) {
    T value{};
    if (index < line.Words.size()) {
        const std::string& word = line.Words[index];
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base...);
        if (error == std::errc() && end == word.data() + word.size()) return value;
    }
    throw std::runtime_error("word " + std::to_string(index + 1) + " of a level's \"" + line.Key + "\" is wrong");
}

}  // namespace

float LevelRecipe::Line::Number(size_t index) const { return Parse<float>(*this, index); }

Color LevelRecipe::Line::Colour(size_t index) const { return Rgb(Parse<uint32_t>(*this, index, 16)); }

LevelRecipe::LevelRecipe(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string row; std::getline(lines, row);) {
        // Everything from '#' on is a comment, so a colour must not be written with a leading '#'.
        std::istringstream words(row.substr(0, row.find('#')));
        Line line;
        if (!(words >> line.Key)) continue;
        for (std::string word; words >> word;) line.Words.push_back(word);
        lines_.push_back(std::move(line));
    }
}

const LevelRecipe::Line& LevelRecipe::operator[](std::string_view key) const {
    const auto found = All(key);
    if (found.empty()) throw std::runtime_error("a level lacks \"" + std::string(key) + "\"");
    return *found[0];
}

// Keeps the file's order. The pointers lead into lines_ and must not outlive the recipe.
std::vector<const LevelRecipe::Line*> LevelRecipe::All(std::string_view key) const {
    std::vector<const Line*> found;
    for (const Line& line : lines_)
        if (line.Key == key) found.push_back(&line);
    return found;
}

// The line "sun" holds a colour, a heading and an elevation in degrees. Heading 0 is +z and 90 is
// +x, so 90 and 0 give (1, 0, 0).
Vec3 LevelRecipe::ToSun() const {
    const float heading = (*this)["sun"].Number(1) * DegToRad, elevation = (*this)["sun"].Number(2) * DegToRad;
    return {std::sin(heading) * std::cos(elevation), std::sin(elevation), std::cos(heading) * std::cos(elevation)};
}
