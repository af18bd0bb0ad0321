/*
 * Each frame reads the curve at scaled time multiplied by Speed and shifts the sprite to Amount
 * times the result, holding the height recorded at start.
 */
#pragma once

#include "platform/core/Curve.h"
#include "platform/widgets/Sprite.h"

/// Sweeps a gleam sideways across a button.
class GUIButtonShine : public Component {
public:
    ::Curve Curve;
    float Speed = 1, Amount = 1;
    Handle<Sprite> ShineSprite;

private:
    void OnStart() override { initY_ = ShineSprite->GetTransform().LocalPosition().y; }
    void OnFrame() override {
        ShineSprite->GetTransform().SetLocalPosition({Amount * Curve(Time::Now() * Speed), initY_, 0});
    }

    float initY_ = 0;
};
