#include "platform/services/Shaping.h"

#include <fribidi/fribidi.h>

#include <algorithm>
#include <vector>

#include "platform/core/Text.h"

namespace {

constexpr char32_t Hamza = 0x0621, AlefWithMadda = 0x0622, Tatweel = 0x0640;

bool IsPresentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC); }
bool IsDiacritic(char32_t c) { return c >= 0x064B && c <= 0x065F; }
/// The filler left behind by a lam-alef ligature, the joiners and the direction marks.
bool IsInvisible(char32_t c) { return c == 0xFEFF || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E); }

/// A lone hamza, alef with madda and the tatweel also turn up in shaped text, so they prove nothing.
bool IsUnshapedLetter(char32_t c) {
    return c != Hamza && c != AlefWithMadda && c != Tatweel &&
           ((c > Hamza && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3));
}

std::u32string ShapeLine(std::u32string_view line) {
    if (line.empty()) return {};
    const std::vector<FriBidiChar> typed(line.begin(), line.end());
    std::vector<FriBidiChar> shown(typed.size());
    // A sentence with Arabic letters reads from the right even when it opens with a Latin name.
    FriBidiParType direction = std::ranges::any_of(line, IsUnshapedLetter) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(typed.data(), static_cast<int>(typed.size()), &direction, shown.data(), nullptr, nullptr,
                         nullptr))
        return std::u32string(line);
    std::u32string result(shown.begin(), shown.end());
    std::erase_if(result, IsInvisible);
    return result;
}

/// The letters that the shaping leaves as they were typed, inside shaped words.
bool IsKeptAsTyped(char32_t c) { return c == Hamza || c == AlefWithMadda; }

/// Puts shaped words back into typing order, so that reordering the whole line leaves them as they were.
std::u32string WithShapedRunsReversed(std::u32string line) {
    for (auto run = line.begin(); (run = std::find_if(run, line.end(), IsPresentationForm)) != line.end();) {
        const auto end = std::find_if(run, line.end(), [](char32_t c) {
            return !IsPresentationForm(c) && !IsDiacritic(c) && !IsKeptAsTyped(c) && c != ' ';
        });
        auto last = end;
        while (last[-1] == ' ') --last;
        while (run != line.begin() && IsKeptAsTyped(run[-1])) --run;
        std::reverse(run, last);
        run = end;
    }
    return line;
}

}  // namespace

std::string Shaping::Shape(std::string_view text) {
    // A keheh that was given its initial form beforehand must still join its neighbours.
    std::vector<std::string> lines = Split(ReplaceAll(text, "\uFB90", "\u06A9"), '\n');
    for (std::string& line : lines) line = ToUtf8(ShapeLine(ToUtf32(line)));
    return Join(lines, "\n");
}

std::u32string Shaping::ForDisplay(std::u32string_view line) {
    if (std::ranges::none_of(line, IsUnshapedLetter)) return std::u32string(line);
    return ShapeLine(WithShapedRunsReversed(std::u32string(line)));
}
