#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Event.h"

/// Plays a curve into a function, on unscaled time, each time it is enabled.
class Tween : public Component {
public:
    Tween(float duration, Curve shape, std::function<void(float)> apply, bool loops = false)
        : Duration(duration), Shape(loops ? shape.Looping() : shape), Apply(std::move(apply)), loops_(loops) {}

    float Duration;
    Curve Shape;  ///< over the times 0 to 1
    std::function<void(float)> Apply;
    Event<> Finished;

    void Restart();

private:
    void OnEnable() override { Restart(); }
    void OnFrame() override;

    bool loops_, playing_ = false;
    float startTime_ = 0;
};
