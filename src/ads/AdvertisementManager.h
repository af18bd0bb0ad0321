#pragma once

#include <functional>

#include "platform/core/Component.h"

/// The moments at which a screen offers the publisher an ad.
enum class AdTrigger {
    Wheel,
    Support,
    MissileSlot1,
    MissileSlot2,
    MissileSlot3,
    Pause,
    Results,
    Wait4Spawn,
    Operations,
    EndlessInfo,
};

/// Holds one ad call and one hidden close button for a moment after a screen has changed. It counts real time.
class AdvertisementManager : public Component {
public:
    using FadeDelegate = std::function<void()>;

    static inline Handle<AdvertisementManager> Instance;

    /// Arms the trigger's ad point in place of a pending one, and reports its progress event. `Wheel` and `Support`
    /// also hide their popup's `closeButton` for a moment.
    static void Arm(AdTrigger trigger, Object* closeButton = nullptr);

    FadeDelegate fadeDelegate;
    /// Runs `fadeDelegate` after `fade` seconds.
    void AD_SetFadeTime(float fade);
    /// Hides `go` for `fade` seconds.
    void BTN_SetFadeTime(float fade, Object* go);

private:
    void OnWake() override;
    void OnFrame() override;

    float AD_Timer = 0, BTN_Timer = 0;
    bool AD_allowShow = false, BTN_allowShow = false;
    Handle<Object> BTN;
};
