#pragma once

#include "platform/core/Component.h"

/// One choice of the profile screen's avatar grid.
class GUIAvatar : public Component {
public:
    uint8_t MyIndex = 0;
};
