/*
 * Flips a stored setting, then reads it back for both the visible face and the hook, so the write
 * must come first.
 */
#include "ui/settings/GUIOnOffToggle.h"

#include "platform/services/Settings.h"

bool GUIOnOffToggle::IsOn() const { return Settings::GetInt(PrefName, InitialCond) != 0; }

void GUIOnOffToggle::Toggle() {
    Settings::SetInt(PrefName, IsOn() ? 0 : 1);
    ShowFace();
    IsOn() ? SetON() : SetOFF();
}

void GUIOnOffToggle::ShowFace() {
    GetObject().Find("On")->SetActive(IsOn());
    GetObject().Find("Off")->SetActive(!IsOn());
}
