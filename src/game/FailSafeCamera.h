#pragma once

#include "game/GameManager.h"

/// Marks a camera that exists only at a debug level, so that a developer always has a picture.
class FailSafeCamera : public Component {
private:
    void OnStart() override {
        if (GameManager::Me->DebugMode == DebugMODE::NoDebug) SetActive(false);
    }
};
