/*
 * Both splashes read one curve, the second two seconds ahead, and turn by equal and opposite
 * angles.
 */
#pragma once

#include "platform/core/Curve.h"
#include "platform/widgets/Sprite.h"

/// Two glowing splashes that turn against each other.
class GUIUpgradeIcon : public Component {
public:
    ::Curve Curve;
    Handle<Sprite> Splash1, Splash2;
    float AlphaMultiplayer = 1;

private:
    static constexpr float SecondSplashLead = 2;

    void OnFrame() override {
        Glow(*Splash1, Time::Now(), Time::Delta());
        Glow(*Splash2, Time::Now() + SecondSplashLead, -Time::Delta());
    }

    void Glow(Sprite& splash, float time, float turn) const {
        splash.Alpha = Curve(time) * AlphaMultiplayer;
        // The frame's seconds serve directly as degrees, which makes one degree per second.
        splash.GetTransform().Rotate({0, 0, turn});
    }
};
