#pragma once

#include <string>

#include "platform/widgets/Widget.h"

/// Sparks, confetti or embers on the interface. They are born inside its rectangle, anew each time it is enabled.
/// Each one's place is a function of game time, so they cost nothing until they are drawn.
class SpriteParticles : public Widget {
public:
    std::string SpriteName = "glow";
    int Count = 32;
    /// Whether they keep coming, or fly once as a burst.
    bool Loops = false;
    bool Additive = true;
    // Each particle draws its own value from between x and y.
    Vec2 Lifetime{0.6f, 1.2f}, Speed{200, 600}, Diameter{10, 24};
    Vec2 Direction{0, 360};  ///< degrees, anticlockwise from the right
    Vec2 Stretch{1};         ///< scales the paths, to flatten a burst
    float Drag = 3;          ///< per second
    float Gravity = 0;

private:
    void OnEnable() override;
    void Paint(Painter& painter) override;

    float startTime_ = 0;
};
