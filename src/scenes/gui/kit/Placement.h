#pragma once

#include "platform/widgets/Widget.h"

/// Where a widget goes inside its parent. `{Spot::TopLeft, {24, -24}, {200, 64}}` pins it; the functions below make
/// the other kinds.
struct Placement {
    Placement(Vec2 spot, Vec2 offset, Vec2 size);
    Placement(Anchor left, Anchor bottom, Anchor right, Anchor top)
        : left_(left), bottom_(bottom), right_(right), top_(top) {}

    /// Not anchored: its centre is at `position` from the parent's. For list items, and whatever code moves.
    static Placement Free(Vec2 position, Vec2 size);
    /// All of the parent, less margins.
    static Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static Placement Fill(float left, float bottom, float right, float top) {
        return {{0, left}, {0, bottom}, {1, -right}, {1, -top}};
    }
    /// The parent's whole width, `down` from its top.
    static Placement Row(float down, float height, float sideMargin = 0) {
        return {{0, sideMargin}, {1, -down - height}, {1, -sideMargin}, {1, -down}};
    }
    /// The parent's whole width, `up` from its bottom.
    static Placement BottomRow(float up, float height, float sideMargin = 0) {
        return {{0, sideMargin}, {0, up}, {1, -sideMargin}, {0, up + height}};
    }

    /// Of a row cut into `count` equal cells with `gap` between them, the one at `index`.
    Placement Cell(int index, int count, float gap = 16) const;

    void Apply(Widget& widget) const;

private:
    Anchor left_, bottom_, right_, top_;
    bool free_ = false;
};

/// What a widget is added to: an object, or the object of a component.
struct Parent {
    Parent(Object& object) : Target(object) {}
    Parent(const Component& component) : Target(component.GetObject()) {}

    Object& Target;
};

/// A new child of `parent` that carries a widget of type `T` at that place.
template <class T>
T& AddPlaced(Parent parent, std::string name, const Placement& place) {
    T& widget = AddWidget<T>(parent.Target, std::move(name));
    place.Apply(widget);
    return widget;
}
