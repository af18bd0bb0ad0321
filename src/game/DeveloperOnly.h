#pragma once

#include <vector>

#include "game/GameManager.h"

/// Keeps a developer's aid out of the players' sight: at the NoDebug level it switches its object off when it starts,
/// and the components listed, which may sit on objects that players use.
class DeveloperOnly : public Component {
public:
    std::vector<Handle<Component>> AlsoOff;

private:
    void OnStart() override {
        if (GameManager::Me && GameManager::Me->DebugMode != DebugMODE::NoDebug) return;
        for (Component* component : AlsoOff)
            if (component) component->SetEnabled(false);
        SetActive(false);
    }
};
