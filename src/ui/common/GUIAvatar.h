#pragma once

#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"
#include "ui/profile/WidgetSetting.h"

/// One choice of the profile screen's avatar grid.
class GUIAvatar : public Component {
public:
    uint8_t MyIndex = 0;
    Handle<Sprite> Portrait;

    void Clicked() { GUIManager::Me->ProfileSetting->btnChangeAvatar_Clicked(MyIndex); }
};
