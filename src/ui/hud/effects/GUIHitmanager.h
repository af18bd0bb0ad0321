#pragma once

#include <vector>

#include "platform/core/Component.h"

class GUIHitEffect;

/// Lets the player feel a hit: it shakes the camera, cracks the glass, and brings up the veil at low health.
class GUIHitmanager : public Component {
public:
    static inline Handle<GUIHitmanager> Me;

    std::vector<Handle<GUIHitEffect>> HitEffects;
    Handle<Object> BloodFade;

    static void HitTurret();
    static void HitMissile();

private:
    void OnWake() override;
    void OnEnable() override { BloodFade->SetActive(false); }
    void OnFrame() override;
};
