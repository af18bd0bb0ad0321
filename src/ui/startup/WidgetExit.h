#pragma once

#include "platform/Engine.h"
#include "ui/MenuWidget.h"

/// Asks whether the player really wants to leave the game.
class WidgetExit : public MenuWidget {
public:
    void btnExit_Clicked() {
        constexpr float Delay = 0.5f;
        CallLater(Delay, [this] { ExitIfLogoutWasUnseccussful(); });
    }

private:
    void ExitIfLogoutWasUnseccussful() { Engine::Quit(); }
};
