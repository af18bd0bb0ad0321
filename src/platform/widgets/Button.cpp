/*
 * Shows a button's state by tint, size and picture. Being disabled goes before being pressed, and
 * that before being hovered.
 */
#include "platform/widgets/Button.h"

#include "platform/widgets/Painter.h"
#include "platform/widgets/Pointers.h"

namespace {

const Color DisabledShade{0.6f, 0.62f, 0.65f, 0.9f}, PressedShade{0.8f, 0.8f, 0.8f, 1};

}  // namespace

void Button::Style(Painter& painter) {
    if (!Interactive) {
        painter.Inherited *= DisabledShade;
    } else if (down_) {
        painter.Inherited *= PressedShade;
        // Scales about the centre of the box: at 0.95, a centre at x = 100 shrinks to 95, and the
        // shift of 5 brings it back.
        painter.ToScreen *= Compose({Box().Center() * (1 - PressedScale), 0}, NoRotation, Vec3(PressedScale));
    }
}

void Button::Paint(Painter& painter) {
    const bool hovered = Pointers::Hovered() == this;
    const std::string& face = !Interactive ? DisabledSprite
                              : down_      ? PressedSprite
                              : hovered    ? HoverSprite
                                           : SpriteName;
    PaintSprite(painter, face.empty() ? SpriteName : face);
}

void Button::OnClick() {
    if (ClickSound && !Silent) ClickSound();
}
