/*
 * Follows each finger or shortcut key that holds a widget down, as a grip that lasts from press to
 * release. Dispatch starts grips for new touches and then for shortcuts, moves every grip on by
 * one step, and last serves the mouse's hover and wheel. A finger that travels far enough turns
 * its grip into a drag, and a grip that was dragged does not click. The grips and the hover state
 * are static, so there is one set for the whole program.
 */
#include "platform/widgets/Pointers.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Shortcut.h"
#include "platform/widgets/TextInput.h"

/// A finger or a key that is holding a widget down.
struct Pointers::Grip {
    Handle<Widget> Target;
    Vec2 Position;
    int FingerId = -1;
    // Null for a finger; a shortcut's grip has this set and leaves FingerId at -1.
    Handle<Shortcut> Key = nullptr;
    // Filled from Position when the grip is made, and left alone while Position moves on.
    Vec2 Start = Position;
    Handle<Widget> Dragged = nullptr;  ///< the widget that took the drag
};

std::vector<Pointers::Grip> Pointers::grips_;

namespace {

/// A finger must travel this many units before a list above the touched widget takes it over.
constexpr float DragThreshold = 12;

constexpr Vec2 NoPoint{-1};

Handle<Widget> hovered;
Vec2 hoverPoint = NoPoint;

Widget* Above(const Widget& widget) {
    const Object* parent = widget.GetObject().Parent();
    return parent ? parent->GetInParents<Widget>() : nullptr;
}

}  // namespace

Widget* Pointers::Hovered() { return hovered; }

void Pointers::Forget() {
    grips_.clear();
    hovered = nullptr;
    hoverPoint = NoPoint;
}

void Pointers::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase != TouchPhase::Began) continue;
        Widget* target = Canvas::WidgetAt(touch.Position);
        // A touch anywhere else ends text editing before the new widget is pressed; one on the
        // field itself keeps the focus.
        if (TextInput* editing = TextInput::Focused(); editing && editing != target) editing->SetFocus(false);
        if (target) Press({target, touch.Position, touch.FingerId});
    }
    PressShortcuts();

    for (size_t i = 0; i < grips_.size();) {
        if (Follow(grips_[i]))
            ++i;
        else
            grips_.erase(grips_.begin() + static_cast<ptrdiff_t>(i));
    }

    // Looked up again only when the pointer moves or the wheel turns, so a widget that slides
    // under a resting mouse is not noticed until then.
    if (hoverPoint != Input::PointerPosition() || Input::Wheel() != 0) {
        hoverPoint = Input::PointerPosition();
        hovered = Input::HasTouchScreen ? nullptr : Canvas::WidgetAt(hoverPoint);
    }
    if (Input::Wheel() == 0) return;
    // The wheel goes to the hovered widget first and then upward until one accepts it.
    for (Widget* widget = hovered; widget && !widget->OnWheel(Input::Wheel());) widget = Above(*widget);
}

void Pointers::PressShortcuts() {
    // Chosen first and pressed afterwards: a key that closes a box must not also press what the box covered.
    std::vector<Grip> presses;
    for (Shortcut* shortcut : Shortcut::Running()) {
        const auto isItsGrip = [shortcut](const Grip& grip) { return grip.Key == shortcut; };
        // A shortcut with WhileHeld presses even if its key went down earlier, for instance while
        // the widget was covered. Once it has a grip it does not press again.
        const bool waiting = shortcut->WhileHeld && shortcut->IsHeld() && std::ranges::none_of(grips_, isItsGrip);
        Widget* widget = shortcut->WentDown() || waiting ? shortcut->GetComponent<Widget>() : nullptr;
        if (!widget) continue;
        const Vec2 center = widget->ScreenRect().Center();
        // A shortcut works only where a finger on the widget's centre would reach it.
        if (Canvas::WidgetAt(center) == widget) presses.push_back({widget, center, -1, shortcut});
    }
    // A focused shortcut silences the others on the same key or pad button: if Enter belongs to
    // both the focused button and another one, only the focused button is pressed. None is left
    // out, as two unbound shortcuts share nothing.
    const auto focus = std::ranges::find_if(presses, [](const Grip& grip) { return grip.Key->Focus; });
    if (focus != presses.end()) {
        const Shortcut& chosen = *focus->Key;
        std::erase_if(presses, [&](const Grip& grip) {
            const Shortcut& other = *grip.Key;
            return !other.Focus && ((other.BoundKey == chosen.BoundKey && other.BoundKey != Key::None) ||
                                    (other.BoundButton == chosen.BoundButton && other.BoundButton != PadButton::None));
        });
    }
    for (const Grip& grip : presses) Press(grip);
}

void Pointers::Press(Grip grip) {
    Widget& target = *grip.Target;
    // One grip at a time holds a widget, so a second finger on it is ignored.
    const bool taken = std::ranges::any_of(grips_, [&](const Grip& other) { return other.Target == &target; });
    if (taken || target.Locked || !target.RespondsToFingers()) return;
    grips_.push_back(grip);
    target.OnPress(true, grip.Position);
    target.Pressed.Raise(true);
}

bool Pointers::Follow(Grip& grip) {
    // The widget is gone, so there is nothing left to release.
    if (!grip.Target) return false;
    const Touch* touch = grip.Key ? nullptr : Input::FindTouch(grip.FingerId);
    const bool present = grip.Target->IsRunning() && (grip.Key || touch);
    // Movement is handled before the end of the touch, so a finger that moves and lifts in one
    // frame is released where it lifted.
    if (present && touch && touch->Position != grip.Position) Drag(grip, touch->Position);
    if (present && (touch ? touch->Phase != TouchPhase::Ended : grip.Key->IsHeld())) return true;
    // If the widget stopped running or the touch vanished, it is released without a click.
    Release(grip, present);
    return false;
}

void Pointers::Drag(Grip& grip, Vec2 to) {
    const Vec2 from = std::exchange(grip.Position, to);
    if (grip.Dragged) {
        grip.Dragged->OnDrag(from, to);
    } else if (Length(to - grip.Start) > DragThreshold * Canvas::PixelsPerUnit()) {
        // The first widget from the target upward to accept keeps the drag until the end. If none
        // does, they are asked again at the next move and a click stays possible. At 2 pixels per
        // unit the threshold is 24 pixels.
        for (Widget* widget = grip.Target; widget && !grip.Dragged; widget = Above(*widget))
            if (widget->OnDrag(from, to)) grip.Dragged = widget;
    }
}

void Pointers::Release(const Grip& grip, bool mayClick) {
    Widget& target = *grip.Target;
    // Decided before the calls below, which may move or cover the widget.
    const bool click =
        mayClick && !grip.Dragged && target.RespondsToFingers() && Canvas::WidgetAt(grip.Position) == &target;
    if (grip.Dragged) grip.Dragged->OnDragEnd();
    target.OnPress(false, grip.Position);
    target.Pressed.Raise(false);
    if (!click) return;
    target.OnClick();
    target.Clicked.Raise();
}
