#pragma once

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/render/Material.h"

/// The flash of the player's gun, the glow of its barrel, and the smoke that follows a long burst.
class MuzzleFlashPlayer : public Component {
public:
    float RapidFiringDuration = 5;  ///< a burst longer than this leaves the barrel smoking
    float SmokeDelay = 0.3f;        ///< a pause longer than this ends a burst
    MaterialPtr GunMaterial;        ///< may be absent
    Curve LightCurve = Curve::EaseInOut();
    float GraphTimeMultiplier = 1, GraphIntensityMultiplier = 1;
    Handle<Object> FlashObject, SmokeObject;

    bool RapidFiring = false;
    float FlashTimer = 100;  ///< seconds since the last flash
    float FlashDuration = 0, RapidFireStartTime = 0;

    void Flash();

private:
    void OnStart() override;
    void OnFrame() override;
};
