/*
 * Plays one crack: HitTurret scatters its place, angle, size and pitch and notes the time, and
 * OnFrame follows the curve from there.
 */
#include "ui/hud/effects/GUIHitEffect.h"

#include "platform/audio/AudioSource.h"
#include "platform/widgets/Sprite.h"
#include "ui/hud/ScreenFractions.h"

namespace {

constexpr float FadedAlpha = 0.01f;

}  // namespace

void GUIHitEffect::HitTurret() {
    SetActive(true);
    beginTime_ = Time::Now();
    PlaceAtFractions(*texBrokenGlass, Vec2{scatter_.Real(0.2f, 0.8f), scatter_.Real(0.2f, 0.8f)});
    GetTransform().SetLocalEuler({0, 0, scatter_.Real(-90, 90)});
    GetTransform().SetLocalScale(Vec3(scatter_.Real(0.75f, 1.2f)));
    AudMain->Pitch = scatter_.Real(0.9f, 1.1f);
    AudMain->Play();
}

void GUIHitEffect::OnFrame() {
    texBrokenGlass->Alpha = ShowCurve((Time::Now() - beginTime_) * SpeedMltplyr);
    // The first value of the curve is tested too, so a start at or below 0.01 would end the crack
    // at once.
    if (texBrokenGlass->Alpha <= FadedAlpha) SetActive(false);
}
