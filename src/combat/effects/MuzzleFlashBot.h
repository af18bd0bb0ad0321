#pragma once

#include "platform/core/Template.h"

/// The flash of a bot's gun: it shows for an instant each time that it is switched on, and now and then smokes.
class MuzzleFlashBot : public Component {
public:
    float FlashLifeTime = 0.1f;
    Template<Object> SmokeObj;

private:
    void OnEnable() override;
    void OnFrame() override;

    float flashTimer_ = 0;
};
