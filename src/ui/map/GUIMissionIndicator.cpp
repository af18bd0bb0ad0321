/*
 * Blends the arrows' distance, the frame's height, the tilt and the opacity from one progress
 * value, keeping no state of its own.
 */
#include "ui/map/GUIMissionIndicator.h"

#include "platform/widgets/Widget.h"

namespace {

constexpr float FlatFrameHeight = 20;

}  // namespace

void GUIMissionIndicator::SetPercent(float percent) {
    GetComponent<Widget>()->Alpha = percent;
    const float remaining = 1 - percent;
    // With the defaults, 0.5 puts the arrows 235 out: half of 400 plus half of 70.
    const Vec2 reach = remaining * IndicFar + percent * Vec2(IndicMarginW, IndicMarginH);
    LeftIndic->GetTransform().SetLocalPosition({-reach.x, 0, 0});
    RightIndic->GetTransform().SetLocalPosition({reach.x, 0, 0});
    BottomIndic->GetTransform().SetLocalPosition({0, -reach.y, 0});
    TopIndic->GetTransform().SetLocalPosition({0, reach.y, 0});
    // Grows from 20 to 150 in whole units; 0.5 gives 85.
    Frame->SetSize(Vec2(FramWidth, std::trunc((FramHeight - FlatFrameHeight) * percent + FlatFrameHeight)));
    IndicContainer->GetTransform().SetLocalEuler({0, 0, remaining * Rotation});
}
