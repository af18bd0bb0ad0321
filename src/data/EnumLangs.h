#pragma once

#include <optional>
#include <string_view>

/// The languages. A member's name is the language's name in settings, file names and server paths.
enum class EnumLangs { fa = 0, ar = 1, en = 2, fr = 3, it = 4, es = 5, gr = 6, jp = 7, ch = 8, ru = 9 };

std::string_view NameOf(EnumLangs language);
/// The language of exactly that name.
std::optional<EnumLangs> LanguageNamed(std::string_view name);
