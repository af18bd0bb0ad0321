/*
 * Writes one of three adjustable factors to the look pad's SettingSensitivity when a state is set.
 */
#pragma once

#include "ui/hud/touch/GUILookTouchPad.h"
#include "ui/settings/GUIThreeStateButton.h"

/// Chooses how strongly the look pad answers a drag.
class GUIThreeStateSensitivity : public GUIThreeStateButton {
public:
    // Must be assigned before OnStart, which already applies the stored state through it.
    Handle<GUILookTouchPad> lookTouch;
    float LowSensFactor = 0.7f, MedSensFactor = 1, HighSensFactor = 1.3f;

private:
    void SetLOW() override { lookTouch->SettingSensitivity = LowSensFactor; }
    void SetMED() override { lookTouch->SettingSensitivity = MedSensFactor; }
    void SetHIGH() override { lookTouch->SettingSensitivity = HighSensFactor; }
};
