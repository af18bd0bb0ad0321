/*
 * Shows a score at a random spot near its parent's middle, then lifts and fades it frame by frame
 * until it switches itself off.
 */
#include "ui/hud/effects/GUIHitScore.h"

#include "platform/widgets/Label.h"

namespace {

constexpr float SmallestScale = 0.75f, FadedAlpha = 0.01f;

}  // namespace

void GUIHitScore::Show(int score) {
    lblMain->Text = std::to_string(score);
    lblMain->Alpha = 1;
    // The zero in z keeps the scatter flat.
    GetTransform().SetLocalPosition(scatter_.InCube() * Vec3(1, 1, 0) * MovePos);
    GetTransform().SetLocalScale(Vec3(scatter_.Real(SmallestScale, 1) * Scale));
    SetActive(true);
}

void GUIHitScore::OnFrame() {
    // Alpha drops by 1 per second, so a number lasts about a second.
    lblMain->Alpha -= Time::Delta();
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + WorldUp * UpSpeed * Time::Delta());
    if (lblMain->Alpha < FadedAlpha) SetActive(false);
}
