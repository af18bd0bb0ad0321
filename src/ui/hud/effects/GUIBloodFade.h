#pragma once

#include "platform/core/Component.h"
#include "platform/core/Curve.h"

class Sprite;

/// The red veil that pulses while the player's health is low.
class GUIBloodFade : public Component {
public:
    Curve curve;  ///< the pulse, over game time
    Handle<Sprite> texMain;

    /// False outside a fight.
    static bool IsHealthLow();

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;
};
