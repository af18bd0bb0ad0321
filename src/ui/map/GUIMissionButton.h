#pragma once

#include <string>

#include "platform/core/Component.h"

class Label;
class Sprite;

/// A mission's row in the list beside the map.
class GUIMissionButton : public Component {
public:
    Handle<Sprite> sprBack, iconLock, iconUnLock;
    Handle<Label> lblName;
    std::string SplashTexture;  ///< the picture on the mission's card
    int MissionNo = 0;

    void Initialize(int missionNo) { MissionNo = missionNo; }
    void UpdateGUIInfo();
    void Clicked();
};
