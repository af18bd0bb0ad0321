#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Texts are UTF-8. Numbers are read and written with "." whatever the device's locale.

/// One value handed to `Format`.
struct FormatArg {
    template <std::integral T>
    FormatArg(T value) : Value(static_cast<int64_t>(value)) {}
    FormatArg(bool value) : Value(std::string_view(value ? "True" : "False")) {}
    FormatArg(float value) : Value(value) {}
    FormatArg(double value) : Value(value) {}
    FormatArg(const char* value) : Value(std::string_view(value)) {}
    FormatArg(std::string_view value) : Value(value) {}
    FormatArg(const std::string& value) : Value(std::string_view(value)) {}

    std::variant<int64_t, float, double, std::string_view> Value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// Fills "{0}" (shortest form), "{0:N0}" (grouped by thousands), "{0:D2}" (padded with zeros), "{0:F1}" (fixed
/// decimals) and "{0:X4}" (hexadecimal). Patterns come from dictionaries, so a bad field is left as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

/// These accept surrounding white space, and give nothing unless the whole text is a finite value of the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

/// Cuts at every separator and keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Case changes touch ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
