/*
 * Answers hits with camera shake and, for bullets, a crack from a fixed set, where a crack is free
 * again once it has switched itself off.
 */
#include "ui/hud/effects/GUIHitmanager.h"

#include <algorithm>

#include "combat/Player.h"
#include "ui/hud/effects/GUIBloodFade.h"
#include "ui/hud/effects/GUIHitEffect.h"

namespace {

constexpr float GunShake = 0.006f, MissileShake = 0.02f;

}  // namespace

void GUIHitmanager::OnWake() {
    Me = this;
    for (GUIHitEffect* crack : HitEffects) crack->SetActive(false);
}

void GUIHitmanager::OnFrame() {
    // This only switches the veil on; when health recovers, GUIBloodFade itself keeps the alpha at
    // 0.
    if (GUIBloodFade::IsHealthLow()) BloodFade->SetActive(true);
}

void GUIHitmanager::HitTurret() {
    Player::Me->CamHitNoise = GunShake;
    if (!Me) return;
    const auto free =
        std::ranges::find_if(Me->HitEffects, [](const GUIHitEffect* crack) { return !crack->IsActive(); });
    // With no crack free, the hit is felt as shake alone.
    if (free != Me->HitEffects.end()) (*free)->HitTurret();
}

void GUIHitmanager::HitMissile() { Player::Me->CamHitNoise = MissileShake; }
