#pragma once

#include "game/GameManager.h"
#include "net/Toast.h"
#include "ui/settings/GUIThreeStateButton.h"

/// Chooses the resolution, which the loader takes up at the next start.
class GUIThreeStateResolution : public GUIThreeStateButton {
private:
    void SetLOW() override { Announce(Low); }
    void SetMED() override { Announce(Medium); }
    void SetHIGH() override { Announce(High); }

    void Announce(int cond) const {
        if (cond != Condition() && !GameManager::IsOnSplashScreen) Toast(Dic::restart_to_take_effect);
    }
};
