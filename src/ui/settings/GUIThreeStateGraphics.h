/*
 * Maps the button's states 1, 2 and 3 to the quality levels 0, 1 and 2.
 */
#pragma once

#include "platform/core/Screen.h"
#include "ui/settings/GUIThreeStateButton.h"

/// Chooses the rendering quality.
class GUIThreeStateGraphics : public GUIThreeStateButton {
private:
    void SetLOW() override { Screen::Quality = 0; }
    void SetMED() override { Screen::Quality = 1; }
    void SetHIGH() override { Screen::Quality = 2; }
};
