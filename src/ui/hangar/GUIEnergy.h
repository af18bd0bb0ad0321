#pragma once

#include "platform/core/Curve.h"
#include "platform/widgets/Sprite.h"
#include "ui/hangar/GUITop.h"

/// The glow of the energy gauge: one pulse while it is full, and a slower one while it recharges.
class GUIEnergy : public Component {
public:
    Curve curve;
    float SpeedMltplyr = 1, AmountMltplyr = 1;
    Handle<Sprite> sprGlowFull, sprGlowFill;

private:
    static constexpr float RechargePace = 0.5f;

    void OnFrame() override {
        const bool full = GUITop::IsEnergyFull();
        const float glow = curve(Time::Now() * SpeedMltplyr * (full ? 1 : RechargePace)) * AmountMltplyr;
        sprGlowFull->Alpha = full ? glow : 0;
        sprGlowFill->Alpha = full ? 0 : glow;
    }
};
