/*
 * Slides a content object through the view by a position from 0 to 1. Drags add up a distance and
 * the wheel changes a velocity; once a frame OnAfterMotion joins these with the held keys and
 * calls Scroll, which clamps the position and places the content. SetValue stops the motion and
 * calls Scroll itself.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"

namespace {

constexpr float WheelSpeed = 700;  ///< units per second gained per notch
constexpr float Friction = 6;      ///< per second
constexpr float KeySpeed = 900;    ///< units per second while a key is held

}  // namespace

Object& ScrollView::Content() {
    if (!content_) content_ = GetObject().AddChild("Content");
    return *content_;
}

void ScrollView::SetValue(float value) {
    value_ = Clamp01(value);
    velocity_ = 0;
    Scroll(0);
}

Rect ScrollView::ContentBounds() {
    // Starts inside out, so that the first item's box replaces it; with no items it stays empty
    // and a plain Rect is returned.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Object* item : Content().Children()) {
        Widget* widget = item->IsSwitchedOn() ? item->Get<Widget>() : nullptr;
        if (!widget) continue;
        const Vec2 at = item->GetTransform().LocalPosition(), scale = glm::abs(item->GetTransform().LocalScale());
        const Rect box = widget->LocalRect();
        bounds = bounds.Union({at + box.Min * scale - Padding, at + box.Max * scale + Padding});
    }
    return bounds.Empty() ? Rect{} : bounds;
}

float ScrollView::VisibleFraction() {
    const int axis = Horizontal ? 0 : 1;
    const float view = Size()[axis], content = ContentBounds().Size()[axis];
    return content > view ? view / content : 1;
}

void ScrollView::Scroll(float distance) {
    const int axis = Horizontal ? 0 : 1;
    const Rect view = LocalRect(), bounds = ContentBounds();
    // Content of 500 in a view of 200 has a range of 300, so a distance of 30 adds 0.1. If
    // everything fits, the value is left alone and the content rests at the starting edge.
    const float range = std::max(bounds.Size()[axis] - view.Size()[axis], 0.0f);
    if (range > 0) value_ = Clamp01(value_ + distance / range);

    Vec3 position = Content().GetTransform().LocalPosition();
    // At 0 the content's left or top edge meets the view's; a growing value moves it left or up.
    position[axis] =
        Horizontal ? view.Min.x - bounds.Min.x - value_ * range : view.Max.y - bounds.Max.y + value_ * range;
    Content().GetTransform().SetLocalPosition(position);
}

bool ScrollView::OnDrag(Vec2 from, Vec2 to) {
    // With nothing to scroll the drag is refused, which lets a widget further up take it.
    if (VisibleFraction() >= 1) return false;
    const Vec2 move = ToLocal(to) - ToLocal(from);
    draggedThisFrame_ += Horizontal ? -move.x : move.y;
    dragging_ = true;
    return true;
}

bool ScrollView::OnWheel(float notches) {
    velocity_ -= notches * WheelSpeed;
    return true;
}

float ScrollView::HeldKeys() {
    const auto held = [](Key key, PadButton button) { return Input::IsHeld(key) || Input::IsHeld(button) ? 1.0f : 0; };
    const float direction = held(OnKey, OnButton) - held(BackKey, BackButton);
    if (direction == 0) return 0;
    // Keys count only if the view's centre shows the view or something below it, so a box on top
    // blocks them.
    const Widget* hit = Canvas::WidgetAt(ScreenRect().Center());
    for (const Object* object = hit ? &hit->GetObject() : nullptr; object; object = object->Parent())
        if (object == &GetObject()) return direction;
    return 0;
}

void ScrollView::OnAfterMotion() {
    const float dt = Time::UnscaledDelta();
    if (const float keys = HeldKeys(); keys != 0 && !dragging_) velocity_ = keys * KeySpeed;
    if (dragging_ && dt > 0)
        velocity_ = Lerp(velocity_, draggedThisFrame_ / dt, 0.5f);
    else
        velocity_ = Lerp(velocity_, 0, Friction * dt);
    // During a drag only the finger moves the content; the velocity is kept for afterwards.
    Scroll(std::exchange(draggedThisFrame_, 0) + (dragging_ ? 0 : velocity_ * dt));
}
