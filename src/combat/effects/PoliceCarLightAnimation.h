#pragma once

#include "platform/core/Curve.h"
#include "platform/render/Light.h"

/// Drives the light on its object along a curve of game time: a beacon, or the glare of a blast.
class PoliceCarLightAnimation : public Component {
public:
    ::Curve Curve;
    float PhaseDiff = 0;  ///< the game time at which the curve is at 0
    float SpeedMltplyr = 1, AmountMltplyr = 1;

private:
    void OnStart() override { light_ = GetComponent<Light>(); }
    void OnFrame() override { light_->Intensity = Curve((Time::Now() - PhaseDiff) * SpeedMltplyr) * AmountMltplyr; }

    Handle<Light> light_;
};
