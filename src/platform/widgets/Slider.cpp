/*
 * Turns a finger's place along the bar into the value, and the value back into the thumb's place,
 * over the same span between the end margins.
 */
#include "platform/widgets/Slider.h"

void Slider::Style(Painter& painter) {
    ProgressBar::Style(painter);
    if (!Thumb) return;
    const Rect box = Box();
    Thumb->GetTransform().SetLocalPosition(
        {Lerp(box.Min.x + EndMargin, box.Max.x - EndMargin, Value()), box.Center().y, 0});
}

void Slider::OnPress(bool down, Vec2 screenPoint) {
    if (down) OnDrag(screenPoint, screenPoint);
}

bool Slider::OnDrag(Vec2, Vec2 to) {
    const Rect box = LocalRect();
    // In a box 200 wide with margins of 20, a touch 100 from the left edge gives (100 - 20) / 160
    // = 0.5.
    SetValue((ToLocal(to).x - box.Min.x - EndMargin) / (box.Size().x - 2 * EndMargin));
    return true;
}
