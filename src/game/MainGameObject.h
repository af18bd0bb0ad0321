#pragma once

#include "platform/core/Component.h"

/// Marks a root object of the scene "GUI" that lives on through every later scene load.
class MainGameObject : public Component {
public:
    enum class KIND {
        Generic = 0,
        ServerManager = 1,
        GameManager = 2,
        UIManager = 3,
        MissionManager = 4,
        StrikeTimeParent = 5,
    };

    explicit MainGameObject(KIND kind) : MyKind(kind) {}

    KIND MyKind;
};
