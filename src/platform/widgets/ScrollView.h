#pragma once

#include "platform/input/Keys.h"
#include "platform/widgets/Widget.h"

/// A clipped window on a row or a column of widgets, moved by dragging or by the mouse wheel.
class ScrollView : public Widget {
public:
    ScrollView() { Touchable = ClipsChildren = true; }

    bool Horizontal = false;
    float Padding = 0;  ///< room before the first item and after the last
    /// Held, they scroll it toward its start or its far end, while a finger could reach it; none at first.
    Key BackKey = Key::None, OnKey = Key::None;
    PadButton BackButton = PadButton::None, OnButton = PadButton::None;

    /// The child that holds the items. They are free widgets, and decide how far it scrolls.
    Object& Content();

    /// 0 at the left or top end, 1 at the other.
    float Value() const { return value_; }
    void SetValue(float value);
    /// The part of the content that is in view, 0 to 1.
    float VisibleFraction();

private:
    void OnAfterMotion() override;
    void OnPress(bool, Vec2) override { velocity_ = 0; }
    bool OnDrag(Vec2 from, Vec2 to) override;
    void OnDragEnd() override { dragging_ = false; }
    bool OnWheel(float notches) override;
    /// -1 toward the start, 1 toward the far end, or 0.
    float HeldKeys();

    /// The content's extent in its own space.
    Rect ContentBounds();
    /// Scrolls toward the far end by `distance` units and places the content.
    void Scroll(float distance);

    Handle<Object> content_;
    float value_ = 0, velocity_ = 0, draggedThisFrame_ = 0;
    bool dragging_ = false;
};
