#pragma once

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Random.h"

class AudioSource;
class Sprite;

/// A bullet's crack in the glass. It switches itself off once it has faded.
class GUIHitEffect : public Component {
public:
    Curve ShowCurve;  ///< the alpha; it must not start at 0
    float SpeedMltplyr = 1;
    Handle<Sprite> texBrokenGlass;
    Handle<AudioSource> AudMain;

    void HitTurret();

private:
    void OnFrame() override;

    static inline Rng scatter_{1};
    float beginTime_ = 0;
};
