#pragma once

#include "platform/core/Component.h"

/// The spinner shown while a request is under way. It turns in steps, on game time.
class GUIWaiting : public Component {
public:
    bool Rotating = true;
    float IntervalTime = 0.5f;  ///< seconds between turns
    float RotAmount = 45.0f;    ///< degrees per turn

private:
    void OnEnable() override { StartSequence(Spin()); }
    void OnStart() override { Rotating = true; }

    Sequence Spin() {
        for (;;) {
            if (Rotating) GetTransform().Rotate({0, 0, RotAmount});
            co_await Seconds(IntervalTime);
        }
    }
};
