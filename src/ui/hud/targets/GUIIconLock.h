#pragma once

#include "platform/core/Curve.h"
#include "platform/widgets/Sprite.h"

/// The brackets that close in on a target while the lock builds up.
class GUIIconLock : public Component {
public:
    Curve curvScale;
    Vec2 adjScale{1};  ///< the factor on the progress, and that on the scale
    Handle<Sprite> sprMain;

    /// 1 is a complete lock.
    void SetPercent(float percent) {
        constexpr float FadeInRate = 5;
        if (!sprMain) sprMain = GetComponent<Sprite>();
        GetTransform().SetLocalScale(Vec3(adjScale.y * curvScale(adjScale.x * percent)));
        sprMain->Alpha = Clamp01(FadeInRate * percent);
    }
};
