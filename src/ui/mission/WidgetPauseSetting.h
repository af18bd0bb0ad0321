#pragma once

#include "combat/InputControls.h"
#include "game/GameManager.h"
#include "ui/MenuWidget.h"

/// The settings that can be changed in flight. Its toggles look after themselves.
class WidgetPauseSetting : public MenuWidget {
private:
    // A new way of steering is in force as soon as the flight resumes.
    void OnDisable() override {
        if (GameManager::GameMode == GameMODE::Strike && InputControls::Me) InputControls::Initialize();
    }
};
