#pragma once

#include "platform/core/Component.h"
#include "platform/core/Curve.h"

/// Circles the fighter on the home screens, and takes a set shot when one has been bought.
class HangarCamera : public Component {
public:
    Curve Curve1;                ///< how firmly it turns to its target, over the time since `ChangeState`
    float StaticSpeed = 0.002f;  ///< radians per second
    float PromoFOV = 50;
    Handle<Transform> PromoTarget, PromoTransform, BuyAnimationCamera;
    float PromoAngle = 0;  ///< radians
    float PromoHeight = 0, PromoMinHeight = 10, PromoMaxHeight = 20;
    float PromoCamInitDist = 0;  ///< the distance that it wants
    float PromoCamDist = 0;

    void ChangeState() { timer_ = Time::Now(); }
    /// One frame of the circling.
    void Orbit();

private:
    void OnFrame() override;

    float timer_ = 0;
};
