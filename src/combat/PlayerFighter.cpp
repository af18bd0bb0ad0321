/*
 * Moves and dresses the parts of one fighter model: control surfaces, swing wings, vapour, trails
 * and paint. OnWake records the rest angles, and DeflectSurfaces sets each surface to rest plus
 * deflection, so a rate of 0 restores the rest pose and no error builds up. The wings instead ease
 * on from wherever they are.
 */
#include "combat/PlayerFighter.h"

#include "platform/core/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"

namespace {

// A pitch rate of 0.02 with a MaxElevatorAngle of 10 gives 0.02 * 10 * 40 = 8 degrees.
constexpr float DeflectionPerRate = 40;
constexpr float LeftWingRest = 90, WingSweep = 35, WingSweepRate = 2;
constexpr float ShockPitchRate = 0.02f, ShockSpeedShortfall = 0.1f;
constexpr float ShockAlphaPerRate = 100, ShocksPerRate = 1000, LeastShocks = 20;

std::vector<Vec3> RestAngles(const std::vector<Handle<Transform>>& surfaces) {
    std::vector<Vec3> angles;
    for (const Transform* surface : surfaces) angles.push_back(surface->LocalEuler());
    return angles;
}

// `rest` must have an entry for each surface, in the same order.
void Deflect(const std::vector<Handle<Transform>>& surfaces, const std::vector<Vec3>& rest, float angle) {
    for (size_t i = 0; i < surfaces.size(); ++i) surfaces[i]->SetLocalEuler(rest[i] + Vec3(0, 0, angle));
}

/// It goes the short way round, because an angle just below 0 reads back as one just below 360.
void Sweep(Transform& wing, float wanted) {
    const float now = wing.LocalEuler().y;
    wing.SetLocalEuler({0, Lerp(now, now + DeltaAngle(now, wanted), WingSweepRate * Time::Delta()), 0});
}

}  // namespace

void PlayerFighter::OnWake() {
    InitQuaternion = GetTransform().LocalRotation();
    InitElevatorsLocalRot = RestAngles(Elevators);
    InitFlapsLLocalRot = RestAngles(FlapsL);
    InitFlapsRLocalRot = RestAngles(FlapsR);
}

void PlayerFighter::ResetLook() {
    Smoke->SetActive(false);
    Fire->SetActive(false);
    for (ParticleSystem* shock : Shocks) shock->Rate = 0;
    for (MeshRenderer* renderer : MeshRenderers) renderer->Surface = Screen::Quality != 0 ? MatHQ : MatLQ;
}

void PlayerFighter::ClearTrails() {
    for (Trail* trail : Trails) trail->Clear();
}

void PlayerFighter::DeflectSurfaces(float pitchRate, float rollRate) {
    Deflect(Elevators, InitElevatorsLocalRot, pitchRate * MaxElevatorAngle * DeflectionPerRate);
    // The opposite sign makes the flaps of the two wings move against each other in a roll.
    Deflect(FlapsL, InitFlapsLLocalRot, rollRate * MaxFlapsAngle * -DeflectionPerRate);
    Deflect(FlapsR, InitFlapsRLocalRot, rollRate * MaxFlapsAngle * DeflectionPerRate);
}

void PlayerFighter::SweepWings(float throttle) {
    if (!WingL) return;
    // At full boost the left wing heads for 90 - 35 = 55 degrees and the right one for 35.
    Sweep(*WingL, LeftWingRest - throttle * WingSweep);
    Sweep(*WingR, throttle * WingSweep);
}

void PlayerFighter::ShowShocks(float pitchRate, float speed, float wantedSpeed) {
    const float pull = std::abs(pitchRate);
    const bool shows = pull > ShockPitchRate || wantedSpeed > speed * (1 + ShockSpeedShortfall);
    // The stronger cause decides. A pull of 0.025 gives (0.025 - 0.02) * 100 = 0.5, and from 0.03
    // on the vapour is opaque.
    const float alpha = Clamp01(std::max((pull - ShockPitchRate) * ShockAlphaPerRate,
                                         wantedSpeed / Clamp(speed, NormalSpeed, 2 * NormalSpeed) - 1));
    for (ParticleSystem* shock : Shocks) {
        // The minimum matters when only the speed shortfall shows the vapour, since the pull may
        // then be near 0.
        shock->Rate = shows ? std::max(pull * ShocksPerRate, LeastShocks) : 0;
        if (shows) shock->StartColor = Color(1, 1, 1, alpha);
    }
}
