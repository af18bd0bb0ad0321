/*
 * Plays the reward popup: Show resets it and marks it active, and OnFrame drives glow, label and
 * shake from the elapsed share of Duration, then clears the mark.
 */
#include "ui/hud/effects/GUIKillEffect.h"

#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace {

constexpr int FramesPerJolt = 3;
constexpr float SettleRate = 10;

}  // namespace

void GUIKillEffect::Show(int score) {
    lblScore->Text = Format("+{0:N0}", score);
    // Both stay invisible until OnFrame reads the curves.
    lblScore->Alpha = icnGlow->Alpha = 0;
    startTime_ = Time::UnscaledNow();
    SetActive(true);
    IsActive = true;
}

void GUIKillEffect::OnFrame() {
    const float t = (Time::UnscaledNow() - startTime_) / Duration;
    // Clearing IsActive lets WidgetStrike::StartWaitingEffects show the next reward.
    if (t > 1) SetActive(IsActive = false);
    icnGlow->Alpha = GlowCurve(t) * AmountMltplyr;
    lblScore->Alpha = AlphaCurve(t) * AmountMltplyr;
    lblScore->GetTransform().SetLocalScale(Vec3(ScaleCurve(t) * AmountMltplyr));

    Vec3 place = GetTransform().LocalPosition();
    // A draw of 0 throws the popup off its rest place; on other frames it just settles back.
    if (shake_.Int(0, FramesPerJolt) == 0) place = initLocal_ + shake_.InCube() * Vec3(1, 1, 0) * MoveCurve(t);
    GetTransform().SetLocalPosition(Lerp(place, initLocal_, SettleRate * Time::Delta()));
}
