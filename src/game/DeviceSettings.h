#pragma once

#include <string>

/// The game's name for the language of a locale such as "zh_CN.UTF-8".
std::string LanguageOfLocale(const std::string& locale);

/// Writes the settings that describe this device, before the game reads them: the system's language, the player's
/// choice of another (none when empty), and keyboard steering where there is no touch screen.
void WriteDeviceSettings(const std::string& chosenLanguage);
