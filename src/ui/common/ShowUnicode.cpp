/*
 * Rebuilds the label each frame as hexadecimal units, splitting characters from 0x10000 up into
 * two.
 */
#include "ui/common/ShowUnicode.h"

#include "platform/core/Text.h"
#include "platform/widgets/TextInput.h"

void ShowUnicode::OnFrame() {
    constexpr uint32_t FirstPaired = 0x10000, HighSurrogate = 0xD800, LowSurrogate = 0xDC00, SurrogateSpan = 0x400;
    std::string units;
    for (uint32_t character : ToUtf32(GetComponent<TextInput>()->Value())) {
        if (character >= FirstPaired) {
            units += Format("{0:X4} ", HighSurrogate + (character - FirstPaired) / SurrogateSpan);
            // U+1F600 gives D83D, then DE00. 0x10000 is a multiple of 0x400, so the remainder
            // needs no subtraction first.
            character = LowSurrogate + character % SurrogateSpan;
        }
        units += Format("{0:X4} ", character);
    }
    UnicodeLable->Text = units.empty() ? "Please Enter" : units;
}
