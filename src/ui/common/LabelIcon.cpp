/*
 * Places the icon from the label's arranged text width.
 */
#include "ui/common/LabelIcon.h"

#include "platform/widgets/Label.h"

void LabelIcon::OnAfterMotion() {
    Label& label = *GetObject().Parent()->Get<Label>();
    const Rect room = label.LocalRect();
    const float slack = room.Size().x - label.Arranged().Size.x;
    // Alignment acts as a number: 0 puts the text at the left edge, 1 in the middle, 2 at the
    // right.
    const float textStart = room.Min.x + slack * 0.5f * static_cast<float>(label.Alignment);
    GetTransform().SetLocalPosition({textStart - gap_ - GetComponent<Widget>()->Size().x / 2, room.Center().y, 0});
}
