/*
 * Plays the wave banner: Show sets icon and text and restarts the clock, and OnFrame reads the
 * curves until their end, then clears IsActive so that the next queued banner can start.
 */
#include "ui/hud/effects/GUINextWaveEffect.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace {

constexpr float CurveLength = 5;

}  // namespace

void GUINextWaveEffect::Show(NextWaveID id, const std::string& text) {
    icnMain->SpriteName = id == NextWaveID::Endless ? "icon Star 2" : "";
    lblText->Text = text;
    icnMain->Alpha = icnGlow->Alpha = 0;
    startTime_ = Time::UnscaledNow();
    SetActive(true);
    IsActive = true;
}

void GUINextWaveEffect::OnFrame() {
    const float u = (Time::UnscaledNow() - startTime_) * SpeedMltplyr;
    // The curves' time is scaled, not their length: at a SpeedMltplyr of 2 the banner ends after
    // 2.5 seconds.
    if (u > CurveLength) SetActive(IsActive = false);
    icnGlow->Alpha = GlowCurve(u) * AmountMltplyr;
    icnMain->Alpha = AlphaCurve(u) * AmountMltplyr;
    icnMain->GetTransform().SetLocalScale(Vec3(ScaleCurve(u) * AmountMltplyr));
}
