#pragma once

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Random.h"

class Label;
class Sprite;

/// The score of a kill, which pops up with a shake. It runs on unscaled time.
class GUIKillEffect : public Component {
public:
    /// One waiting request.
    struct KillEffect {
        int Money;
    };

    Handle<Sprite> icnGlow;
    Handle<Label> lblScore;
    Curve MoveCurve, GlowCurve, AlphaCurve, ScaleCurve;  ///< over the times 0 to 1
    float Duration = 1, AmountMltplyr = 1;
    bool IsActive = false;  ///< from `Show` until it has played out

    void Show(int score);

private:
    void OnStart() override { initLocal_ = GetTransform().LocalPosition(); }
    void OnFrame() override;

    float startTime_ = 0;
    Vec3 initLocal_{0};
    Rng shake_;
};
