/*
 * Types a text into the label as a sequence that waits on unscaled time before each character.
 * SetText clears the label, ends the previous run and picks the direction from the current
 * language; both directions hand each revealed character to Strike for its key sound.
 */
#include "ui/common/GUITypeWrite.h"

#include "data/GameDic.h"
#include "platform/audio/Audio.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"

void GUITypeWrite::SetText(const std::string& text) {
    const bool rightToLeft = GameDic::Lang && GameDic::Lang->LangAlign == GameLang::Alignment::RightToLeft;
    Label& label = *GetComponent<Label>();
    if (label.Alignment != Label::Align::Center) {
        label.Alignment = rightToLeft ? Label::Align::Right : Label::Align::Left;
        label.AlignedForReading = true;
    }
    label.Text.clear();
    label.Alpha = 1;
    DesText = text;

    // A run still in progress would go on writing the old text over the new.
    typing_.Stop();
    if (!text.empty()) typing_ = StartSequence(rightToLeft ? TypeFromRight(label) : TypeFromLeft(label));
}

Sequence GUITypeWrite::TypeFromLeft(Label& label) {
    // Cutting by code point keeps a multi-byte character from being split.
    const std::u32string characters = ToUtf32(DesText);
    for (size_t count = 1; count <= characters.size(); ++count) {
        co_await RealSeconds(Delay);
        label.Text = ToUtf8(characters.substr(0, count));
        Strike(characters[count - 1]);
    }
}

Sequence GUITypeWrite::TypeFromRight(Label& label) {
    // The lines as they will finally stand: broken, joined and in display order. Each grows from its right end.
    const std::vector<TextLayout::Line> lines = label.Arrange(DesText).Lines;
    // Lines not yet reached are joined as empty strings, so the line count is final from the first
    // step.
    std::vector<std::string> revealed(lines.size());
    for (size_t lineNo = 0; lineNo < lines.size(); ++lineNo) {
        const std::u32string& line = lines[lineNo].Characters;
        for (size_t count = 1; count <= line.size(); ++count) {
            co_await RealSeconds(Delay);
            // A stored line "abc" grows as "c", "bc", "abc".
            revealed[lineNo] = ToUtf8(line.substr(line.size() - count));
            label.Text = Join(revealed, "\n");
            Strike(line[line.size() - count]);
        }
        co_await RealSeconds(Delay);
    }
}

void GUITypeWrite::Strike(char32_t character) {
    // Faster than this the keys would blur into a buzz.
    constexpr float LeastInterval = 0.06f;
    // Spaces and control characters are silent and do not restart the interval.
    if (character <= U' ' || Time::UnscaledNow() < nextKeySound_) return;
    nextKeySound_ = Time::UnscaledNow() + LeastInterval;
    Audio::PlayInterface(KeySound);
}
