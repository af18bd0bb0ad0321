/*
 * Translates between languages and their names by position in one table, so its order must follow
 * the enum's values: en is 2 and stands third.
 */
#include "data/EnumLangs.h"

#include <iterator>

namespace {

constexpr std::string_view Names[] = {"fa", "ar", "en", "fr", "it", "es", "gr", "jp", "ch", "ru"};

}  // namespace

std::string_view NameOf(EnumLangs language) { return Names[static_cast<int>(language)]; }

std::optional<EnumLangs> LanguageNamed(std::string_view name) {
    for (int i = 0; i < std::ssize(Names); ++i)
        if (Names[i] == name) return static_cast<EnumLangs>(i);
    return std::nullopt;
}
