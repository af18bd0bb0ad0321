#pragma once

#include "data/ADSystem.h"
#include "platform/core/Component.h"

/// The waiting overlay: it tries the database's video networks in order, and plays the first that is ready.
class GUILoadingAd : public Component {
public:
    float LifeTime = 5;  ///< unscaled seconds that the first network is given; each later one gets a frame

    void Show();
    void Hide() { SetActive(false); }

private:
    void OnFrame() override;
    void CheckADSystems();
    void GiveUp();

    int MaxADSystems = 0, CheckedADSystems = 0;
    float showTime = 0;
    ADSystem CurAdSystem = ADSystem::None;
};
