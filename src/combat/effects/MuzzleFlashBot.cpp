/*
 * Each switching on restarts the timer and turns the flash, and OnFrame switches the object off
 * again.
 */
#include "combat/effects/MuzzleFlashBot.h"

#include "combat/effects/Decoration.h"

namespace {

constexpr float SmokeChance = 0.2f, SmokeLifeTime = 1;

}  // namespace

void MuzzleFlashBot::OnEnable() {
    flashTimer_ = 0;
    SpinAtRandom(GetTransform());
    if (!SmokeObj || DecorationRandom.Real() >= SmokeChance) return;
    // The smoke is a clone with its own lifetime, so it outlasts the flash that started it.
    Object& smoke = SmokeObj.Clone(GetTransform().Position(), GetTransform().Rotation());
    smoke.SetActive(true);
    smoke.DestroyAfter(SmokeLifeTime);
}

void MuzzleFlashBot::OnFrame() {
    flashTimer_ += Time::Delta();
    if (flashTimer_ > FlashLifeTime) SetActive(false);
}
