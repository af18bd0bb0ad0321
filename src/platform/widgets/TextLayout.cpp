/*
 * Breaks text into lines and shrinks the type until the block fits its room. Make tries one size
 * after another, and for each a fresh Breaker measures and wraps the paragraphs into a new layout.
 * Widths are taken from the shaped characters, while the break points are sought in the text as
 * typed.
 */
#include "platform/widgets/TextLayout.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/services/Shaping.h"
#include "platform/widgets/Font.h"

namespace {

constexpr float ShrinkStep = 0.94f;
constexpr float FitSlack = 0.5f;

bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
bool IsIdeograph(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// Needs `at` to be 1 or more, as it looks at the character before. A space always allows a break;
// next come the marks that must not start or end a line, and then ideographs, which may be parted
// without a space.
bool MayBreakBefore(std::u32string_view text, size_t at) {
    constexpr std::u32string_view NeverFirst = U"，。、！？：；）》」』”,.!?:;)", NeverLast = U"（《「『“(";
    if (text[at] == ' ') return true;
    if (NeverFirst.find(text[at]) != NeverFirst.npos || NeverLast.find(text[at - 1]) != NeverLast.npos) return false;
    return IsIdeograph(text[at]) || IsIdeograph(text[at - 1]);
}

class Breaker {
public:
    Breaker(const TextRequest& request, TextLayout& layout)
        : request_(request), layout_(layout), font_(Font::Named(request.FontName)) {}

    /// Lines are broken in typing order and shaped afterwards, so right-to-left text starts on the top line.
    void AddParagraph(std::u32string_view text) {
        // The body runs at least once, so an empty paragraph still takes up a line.
        do {
            size_t end = text.size();
            TextLayout::Line line = Measure(text);
            if (request_.Wraps && line.Width > request_.Room.x) {
                for (size_t at = 1; at < text.size(); ++at) {
                    if (!MayBreakBefore(text, at)) continue;
                    TextLayout::Line candidate = Measure(text.substr(0, at));
                    // `end` differs from the text's size only once a break has been accepted. The
                    // first candidate is therefore taken even if it is too wide, and a long word
                    // stands on a line of its own.
                    if (candidate.Width > request_.Room.x && end != text.size()) break;
                    line = std::move(candidate);
                    end = at;
                }
            }
            layout_.Size.x = std::max(layout_.Size.x, line.Width);
            layout_.Lines.push_back(std::move(line));
            // The spaces at a break are dropped, so the next line does not begin with them; if
            // only spaces remain, the paragraph ends.
            text.remove_prefix(std::min(text.find_first_not_of(U' ', end), text.size()));
        } while (!text.empty());
    }

private:
    TextLayout::Line Measure(std::u32string_view text) {
        TextLayout::Line line{Shaping::ForDisplay(text)};
        for (char32_t c : line.Characters) line.Width += (font_.Advance(c) + layout_.Tracking) * layout_.FontSize;
        // Tracking belongs between characters, so the one added after the last is taken off.
        if (!line.Characters.empty()) line.Width -= layout_.Tracking * layout_.FontSize;
        return line;
    }

    const TextRequest& request_;
    TextLayout& layout_;
    Font& font_;
};

}  // namespace

TextLayout TextLayout::Make(const TextRequest& request) {
    const std::vector<std::string> paragraphs = Split(request.Text, '\n');
    // Gaps would tear joined letters apart, so a single Arabic character turns tracking off for
    // the whole text.
    const float tracking = std::ranges::any_of(ToUtf32(request.Text), IsArabic) ? 0 : request.Tracking;
    // From 40 the sizes go to 37.6 and then about 35.3, and the last step lands exactly on the
    // smallest size.
    for (float size = request.FontSize;; size = std::max(size * ShrinkStep, request.SmallestFontSize)) {
        TextLayout layout{{}, size, tracking};
        Breaker breaker(request, layout);
        for (const std::string& paragraph : paragraphs) breaker.AddParagraph(ToUtf32(paragraph));
        // Three lines at size 20 with a spacing of 1.2 are 20 * (1 + 2.4) = 68 high.
        layout.Size.y = size * (1 + request.LineSpacing * static_cast<float>(layout.Lines.size() - 1));
        layout.Fits = layout.Size.x <= request.Room.x + FitSlack && layout.Size.y <= request.Room.y + FitSlack;
        // The floor of 1 ends the loop even when the smallest size is 0. The layout returned there
        // may still not fit, which `Fits` tells.
        if (layout.Fits || size <= std::max(request.SmallestFontSize, 1.0f)) return layout;
    }
}
