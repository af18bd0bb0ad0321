#pragma once

#include "combat/effects/SpecialEffectSample.h"
#include "platform/core/Template.h"

/// Makes the explosions, smoke, sparks and flares, and removes each when its time is up.
class SpecialEffects : public Component {
public:
    enum class EffectName {
        TurretSpark = 0,
        SmokeBlack = 1,
        ExplosionSmall = 2,
        ExplosionBig = 3,
        ExplosionHuge = 4,
        ExplosionSmallPlayer = 5,
        ExplosionBigPlayer = 6,
        Flare = 7,
    };

    static inline Handle<SpecialEffects> Me;

    /// Shows the effect at `goalBody`, drifting with `velocity`. Null when there is nothing to show, as in a scene
    /// without this factory.
    static Object* ShowFXOn(EffectName effect, Object& goalBody, Vec3 velocity = Vec3(0));
    /// Shows the effect and makes it follow `goalBody`.
    static Object* PutFXOn(EffectName effect, Object& goalBody);

    Template<SpecialEffectSample> TurretSpark, SmokeBlack, ExplosionSmall, ExplosionBig, ExplosionHuge,
        ExplosionSmallPlayer, ExplosionBigPlayer, Flare;

private:
    void OnWake() override { Me = this; }
};
