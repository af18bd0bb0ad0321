#pragma once

#include "platform/core/Component.h"

/// Switches its object off a while after each time that it is switched on, counting frames' time.
class DisableLater : public Component {
public:
    float LifeTime = 1;

private:
    void OnEnable() override { timer_ = LifeTime; }
    void OnFrame() override {
        timer_ -= Time::Delta();
        if (timer_ < 0) SetActive(false);
    }

    float timer_ = 0;
};
