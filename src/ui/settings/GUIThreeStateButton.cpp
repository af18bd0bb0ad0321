/*
 * Shows, applies and stores one of three states, falling back to InitialCond while nothing is
 * stored.
 */
#include "ui/settings/GUIThreeStateButton.h"

#include "platform/services/Settings.h"

int GUIThreeStateButton::Condition() const { return Settings::GetInt(PrefName, InitialCond); }

void GUIThreeStateButton::SetCondition(int cond) {
    ShowFace(cond);
    if (cond == Low) SetLOW();
    if (cond == Medium) SetMED();
    if (cond == High) SetHIGH();
    // Stored last, so that a hook can still compare the new state with the old one through
    // Condition().
    Settings::SetInt(PrefName, cond);
}

void GUIThreeStateButton::ShowFace(int cond) {
    if (cond < Low || cond > High) return;
    GetObject().Find("L")->SetActive(cond == Low);
    GetObject().Find("M")->SetActive(cond == Medium);
    GetObject().Find("H")->SetActive(cond == High);
}
