/*
 * Stores the system's language and the player's choice, then puts the steering setting in order.
 * An impossible steering value is deleted before the default is considered, so that a device
 * without a touch screen gets the default in its place.
 */
#include "game/DeviceSettings.h"

#include <cstdlib>
#include <map>

#include "combat/InputControls.h"
#include "platform/input/Input.h"
#include "platform/services/Settings.h"

namespace {

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

}  // namespace

std::string LanguageOfLocale(const std::string& locale) {
    static const std::map<std::string, std::string> ownNames = {{"zh", "ch"}, {"ja", "jp"}, {"de", "gr"}};
    // "ja_JP.UTF-8" is cut to "ja" and becomes "jp"; "fr" has nothing to cut and passes through
    // unchanged.
    const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    return ownNames.contains(code) ? ownNames.at(code) : code;
}

void WriteDeviceSettings(const std::string& chosenLanguage) {
    Settings::SetString("system_lang", LanguageOfLocale(SystemLocale()));
    // An empty choice leaves an earlier "override_lang" in place.
    if (!chosenLanguage.empty()) Settings::SetString("override_lang", chosenLanguage);
    // A way of steering that does not exist would leave the fighter without any.
    const int method = Settings::GetInt("InputMethod", 0);
    if (method < 0 || method > static_cast<int>(InputControls::INPUT_METHOD::GamePad)) Settings::Delete("InputMethod");
    if (!Input::HasTouchScreen && !Settings::Has("InputMethod"))
        Settings::SetInt("InputMethod", static_cast<int>(InputControls::INPUT_METHOD::GamePad));
}
