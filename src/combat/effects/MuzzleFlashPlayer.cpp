/*
 * Runs flash, barrel glow and smoke from one clock, FlashTimer, which each shot sets back to zero
 * and each frame advances.
 */
#include "combat/effects/MuzzleFlashPlayer.h"

#include "combat/effects/Decoration.h"

namespace {

constexpr float ShortestFlash = 0.05f, LongestFlash = 0.07f;
constexpr float SmokeSeconds = 2, GlowSeconds = 2;

}  // namespace

void MuzzleFlashPlayer::OnStart() {
    FlashObject->SetActive(false);
    SmokeObject->SetActive(false);
}

void MuzzleFlashPlayer::Flash() {
    FlashTimer = 0;
    FlashDuration = DecorationRandom.Real(ShortestFlash, LongestFlash);
    FlashObject->SetActive(true);
    SmokeObject->SetActive(false);
    SpinAtRandom(FlashObject->GetTransform());
    // Only the first shot of a burst sets the start time; later ones find the flag already set.
    if (!std::exchange(RapidFiring, true)) RapidFireStartTime = Time::Now();
}

void MuzzleFlashPlayer::OnFrame() {
    FlashTimer += Time::Delta();
    if (FlashTimer > FlashDuration) FlashObject->SetActive(false);
    if (RapidFiring && FlashTimer > SmokeDelay) {
        // The measured time includes the pause: by default, 4.8 seconds of fire plus just over 0.3
        // of silence exceeds 5 and smokes.
        if (Time::Now() - RapidFireStartTime > RapidFiringDuration) SmokeObject->SetActive(true);
        RapidFiring = false;
    }
    if (FlashTimer > SmokeDelay + SmokeSeconds) SmokeObject->SetActive(false);
    if (GunMaterial && FlashTimer <= GlowSeconds)
        GunMaterial->SetFloat("_FlashDns", LightCurve(FlashTimer / GraphTimeMultiplier) * GraphIntensityMultiplier);
}
