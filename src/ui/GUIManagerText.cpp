/*
 * Prepares strings for labels: rewrites Persian and Arabic for display, edits single characters,
 * and words durations. `TimeToString` passes its results through `LangFix`, while `TimeToStringEn`
 * returns them as they are.
 */
#include "data/GameDic.h"
#include "platform/core/Text.h"
#include "platform/services/Shaping.h"
#include "ui/GUIManager.h"

namespace {

constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
constexpr char32_t Keheh = 0x06A9, InitialKeheh = 0xFB90;

bool UsesArabicScript() {
    return GameDic::Lang && (GameDic::Lang->EnumLang == EnumLangs::fa || GameDic::Lang->EnumLang == EnumLangs::ar);
}

/// The larger unit and, unless it is zero, the next smaller one.
std::string InWords(int large, const char* largeUnit, int small, const char* smallUnit) {
    if (small == 0) return Format("{0} {1}", large, largeUnit);
    return Format("{0} {1} {2} {3} {4}", large, largeUnit, "و", small, smallUnit);
}

}  // namespace

std::string GUIManager::LangFix(const std::string& str) {
    if (!UsesArabicScript()) return str;

    std::u32string letters = ToUtf32(str);
    // Stops one short because each letter is judged by the next; written as a sum, the test also
    // holds for an empty string, where `size() - 1` would wrap around.
    for (size_t i = 0; i + 1 < letters.size(); ++i)
        if (letters[i] == Keheh && letters[i + 1] != U' ') letters[i] = InitialKeheh;
    std::string text = ToUtf8(letters);
    // Done before shaping, so that the shaper meets a single yeh instead of five variants.
    for (const char* yeh : {"\u06CC", "\u0649", "\uFEEF", "\uFEF1", "\uFBFC"}) text = ReplaceAll(text, yeh, "\u064A");

    text = Shaping::Shape(text);
    for (const char* alefWithHamza : {"\u0623", "\uFE83"}) text = ReplaceAll(text, alefWithHamza, "\u0622");
    return text;
}

std::string GUIManager::ReplaceAt(const std::string& input, int index, char32_t newChar) {
    std::u32string letters = ToUtf32(input);
    // The index counts characters, not bytes. One out of range throws, and so does a negative one,
    // which the cast makes huge.
    letters.at(static_cast<size_t>(index)) = newChar;
    return ToUtf8(letters);
}

std::string GUIManager::Unmark(const std::string& str) {
    constexpr std::string_view Separators = "\n:,;\"'#";
    std::string clean = str;
    // Removing single bytes cannot split a letter: the separators are ASCII, and UTF-8 uses no
    // ASCII bytes inside longer characters.
    std::erase_if(clean, [&](char c) { return Separators.find(c) != Separators.npos; });
    return clean;
}

std::string GUIManager::TimeToString(int t, const std::string& zeroString) {
    if (t <= 0) return LangFix(zeroString);
    if (t >= Day) return LangFix(InWords(t / Day, "روز", t % Day / Hour, "ساعت"));
    // 7384 seconds become 2 hours and 3 minutes; the remaining 4 seconds are dropped.
    if (t >= Hour) return LangFix(InWords(t / Hour, "ساعت", t % Hour / Minute, "دقیقه"));
    if (t >= Minute) return LangFix(InWords(t / Minute, "دقیقه", t % Minute, "ثانیه"));
    return LangFix(InWords(t, "ثانیه", 0, ""));
}

std::string GUIManager::TimeToStringEn(int t, const std::string& zeroString) {
    if (t <= 0) return zeroString;
    // 90000 seconds give "1d 1h", but 89999 give "1d", as less than an hour is left over.
    if (t >= Day) return Format(t % Day >= Hour ? "{0}d {1}h" : "{0}d", t / Day, t % Day / Hour);
    if (t >= Hour) return Format("{0:D2}:{1:D2}", t / Hour, t % Hour / Minute);
    // 150 seconds give "02:30", the same form in which the line above writes hours and minutes.
    return Format("{0:D2}:{1:D2}", t / Minute, t % Minute);
}
