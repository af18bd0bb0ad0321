/*
 * Parses, formats and converts text without throwing on malformed input: the parsers return
 * nothing, a bad format field stays as typed, and broken UTF-8 becomes replacement characters.
 * `FormatList` finds the fields, `FormatField` picks the argument and `FormatValue` applies the
 * style. The digits of a style go through the same `ParseNumber` as the public parsers.
 */
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr int MaxFieldDigits = 20;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // `from_chars` takes no leading plus, so one is removed here. In "+-5" it stays and makes the
    // parse fail; without that test the text would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" is refused. The last test turns away "inf" and
    // "nan", which `from_chars` accepts for a float.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Grouped(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", std::abs(value), decimals);
    if (!std::isfinite(value)) return text;
    // A value that rounds to zero loses its sign: -0.4 without decimals gives "0", not "-0".
    const bool negative = value < 0 && text.find_first_of("123456789") != std::string::npos;
    // Commas go in from the right, so the places further left stay valid. In "1234567.5" the point
    // is at 7, and commas at 4 and then 1 give "1,234,567.5". The sign is added last, or it would
    // count as a digit.
    for (int at = static_cast<int>(std::min(text.find('.'), text.size())) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
    return negative ? "-" + text : text;
}

template <class T>
std::optional<std::string> FormatValue(T value, std::string_view style) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (!style.empty()) {
            // A style is one letter and a count of digits; a missing or unreadable count means 0,
            // so "N" groups without decimals.
            const int digits = ParseInt(style.substr(1)).value_or(0);
            if (digits < 0 || digits > MaxFieldDigits) return std::nullopt;
            if (style[0] == 'N') return Grouped(static_cast<double>(value), digits);
            if (style[0] == 'F') return fmt::format("{:.{}f}", static_cast<double>(value), digits);
            if constexpr (std::is_integral_v<T>) {
                // The minus sign takes up a place of the width, so one is added for it: -5 in
                // style "D3" becomes "-005".
                if (style[0] == 'D') return fmt::format("{:0{}}", value, digits + (value < 0));
                if (style[0] == 'X') return fmt::format("{:0{}X}", value, digits);
            }
            return std::nullopt;
        }
    }
    return fmt::format("{}", value);
}

std::optional<std::string> FormatField(std::string_view field, std::initializer_list<FormatArg> args) {
    const size_t colon = field.find(':');
    const auto index = ParseInt(field.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    const std::string_view style = colon == std::string_view::npos ? "" : field.substr(colon + 1);
    return std::visit([&](auto value) { return FormatValue(value, style); }, args.begin()[*index].Value);
}

// Shifts only the 26 ASCII letters, so the bytes of longer UTF-8 characters pass unchanged.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return result;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        if (close != std::string_view::npos) {
            // When a field fails, only its brace is copied and the scan goes on right behind it.
            // In "{a{0}" the field "a{0" fails, yet "{0}" is still filled in. Inserted text is not
            // scanned again.
            if (const auto text = FormatField(pattern.substr(at + 1, close - at - 1), args)) {
                result += *text;
                at = close;
                continue;
            }
        }
        result += pattern[at];
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trimmed(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

// Gives one piece more than there are separators: "a,,b" has an empty middle piece, and empty text
// yields one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t at = text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 without using up any text and never finish. Replacements go
    // straight to the result and are not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string ToUtf32(std::string_view text) {
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string result;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        if (lead < 0x80) {
            result += lead;
            continue;
        }
        const int tail = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask keeps the payload of the first byte: 5, 4 or 3 bits for a tail of 1, 2 or 3.
        // The bytes E2 82 AC start with 2, then give 0x82 and finally 0x20AC.
        char32_t code = lead & (0x3F >> tail);
        int read = 0;
        // Stops at a byte that does not continue the character and leaves it to be read as a new
        // start, so C3 41 gives a replacement and then "A".
        for (; read < tail && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[at++] & 0x3F);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        // `Smallest` refuses a code written with more bytes than it needs, such as C0 80 for 0.
        const bool sound = tail > 0 && read == tail && code >= Smallest[tail] && code <= 0x10FFFF && !surrogate;
        result += sound ? code : Replacement;
    }
    return result;
}

// Expects codes up to 0x10FFFF; `ToUtf32` yields none above that. Each tail byte carries six bits,
// highest first, so 0x20AC becomes E2 82 AC.
std::string ToUtf8(std::u32string_view text) {
    constexpr unsigned Lead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (char32_t code : text) {
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        result += static_cast<char>(Lead[tail] | code >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) result += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    }
    return result;
}
