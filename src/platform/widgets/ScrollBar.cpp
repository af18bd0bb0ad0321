/*
 * Places the thumb from the view's position and turns drags back into positions.
 */
#include "platform/widgets/ScrollBar.h"

#include "platform/widgets/Painter.h"

namespace {

constexpr float SmallestThumb = 0.1f;

}  // namespace

void ScrollBar::Style(Painter& painter) {
    // A thumb of 0.1 leaves 0.9 to travel, so a value of 0.5 starts it at 0.45.
    const float size = std::max(BarSize(), SmallestThumb), start = Value() * (1 - size);
    // Everything fits, so the bar turns invisible.
    if (size >= 1) painter.Inherited.a = 0;
    if (View->Horizontal)
        Thumb->SetAnchors({start}, {0}, {start + size}, {1});
    else
        Thumb->SetAnchors({0}, {1 - start - size}, {1}, {1 - start});
}

bool ScrollBar::OnDrag(Vec2 from, Vec2 to) {
    const Vec2 move = (ToLocal(to) - ToLocal(from)) / Size();
    const float travel = 1 - std::max(BarSize(), SmallestThumb);
    // Dividing by the travel keeps the thumb under the finger.
    if (travel > 0) SetValue(Value() + (View->Horizontal ? move.x : -move.y) / travel);
    return true;
}
