/*
 * Picks the key or the pad button by the device used last, then fits the cap to its name.
 */
#include "ui/common/KeyHint.h"

#include "platform/input/Input.h"
#include "platform/widgets/Label.h"

namespace {

constexpr float Padding = 14;

}  // namespace

void KeyHint::OnAfterMotion() {
    const bool pad = Input::PadWasUsedLast();
    const bool applies = pad ? button_ != PadButton::None : key_ != Key::None && !Input::HasTouchScreen;
    Widget& cap = *GetComponent<Widget>();
    cap.Alpha = applies ? 1 : 0;
    if (!applies) return;
    lblName->Text = pad ? NameOf(button_) : NameOf(key_);
    const float height = cap.Size().y;
    // At height 30, a text 10 wide leaves the cap square, and one 40 wide stretches it to 54.
    cap.SetSize({std::max(height, lblName->Arranged().Size.x + Padding), height});
}
