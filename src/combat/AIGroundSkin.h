#pragma once

#include "platform/core/Component.h"

class Animator;
class Instrument;

/// One look of a ground unit or ship, with its stages of damage. Bullets that enter its trigger volume hit the unit.
class AIGroundSkin : public Component {
public:
    float DestroyAfterDead = 10;
    /// Each may be absent.
    Handle<Object> EffHalfLife, EffMoreLife, EffDeadLife, WaterLine;
    Handle<Animator> MyAnim;
    Handle<Instrument> MyInstrument;

    void Initialize(Instrument& instrument);
    void ShowEffHalfLife();
    void ShowEffMoreLife();
    void ShowEffDeadLife();

private:
    void OnWake() override;
};
