/*
 * Works out where a widget lies from its anchors and its parent's rectangle, and converts between
 * its own space and the screen. Measuring lays the widget out first, which measures the parent in
 * turn, so the whole chain above is brought up to date from the top down. Free widgets keep their
 * size and position throughout.
 */
#include "platform/widgets/Widget.h"

#include "platform/widgets/Canvas.h"

Widget& Widget::Place(Vec2 position, Vec2 size) {
    Anchored = false;
    size_ = size;
    GetTransform().SetLocalPosition({position, 0});
    return *this;
}

Widget& Widget::Pin(Vec2 spot, Vec2 offset, Vec2 size) {
    // With the top right spot (1, 1), offset (-10, -10) and size (100, 50), low is (-110, -60) and
    // high is (-10, -10), both measured from the parent's top right corner.
    const Vec2 low = offset - size * spot, high = low + size;
    return SetAnchors({spot.x, low.x}, {spot.y, low.y}, {spot.x, high.x}, {spot.y, high.y});
}

Widget& Widget::Fill(float left, float bottom, float right, float top) {
    return SetAnchors({0, left}, {0, bottom}, {1, -right}, {1, -top});
}

Widget& Widget::SetAnchors(Anchor left, Anchor bottom, Anchor right, Anchor top) {
    Left = left, Bottom = bottom, Right = right, Top = top;
    Anchored = true;
    Layout();
    return *this;
}

void Widget::Layout() {
    Object* above = GetObject().Parent();
    Widget* parent = above ? above->GetInParents<Widget>() : nullptr;
    // A widget with no widget above it is laid out in the canvas area.
    LayoutIn(parent ? parent->LocalRect() : Canvas::Area());
}

void Widget::LayoutIn(const Rect& parent) {
    if (!Anchored) return;
    const Vec2 low = parent.At({Left.Relative, Bottom.Relative}) + Vec2(Left.Absolute, Bottom.Absolute);
    const Vec2 high = parent.At({Right.Relative, Top.Relative}) + Vec2(Right.Absolute, Top.Absolute);
    // Margins wider than the parent would give a negative size, so it stops at 0.
    size_ = glm::max(high - low, 0.0f);
    GetTransform().SetLocalPosition({low + size_ * Pivot, 0});
}

Vec2 Widget::Size() { return LocalRect().Size(); }

Rect Widget::LocalRect() {
    Layout();
    return Box();
}

Rect Widget::ScreenRect() {
    const Rect box = LocalRect();
    // An inside-out box, so that the first corner replaces it. All four corners are needed because
    // a rotated widget's extremes may lie at any of them.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 corner : {Spot::BottomLeft, Spot::BottomRight, Spot::TopLeft, Spot::TopRight}) {
        const Vec2 point = Canvas::ToScreen(GetTransform().ToWorld({box.At(corner), 0}));
        bounds = bounds.Union({point, point});
    }
    return bounds;
}

Vec2 Widget::ToLocal(Vec2 screenPoint) {
    Layout();
    return GetTransform().ToLocal(Canvas::ToWorld(screenPoint));
}

float Widget::ShownAlpha() const {
    float alpha = IsRunning() ? 1 : 0;
    // Starts at the widget's own object; objects without a widget are passed over and do not end
    // the walk.
    for (const Object* object = &GetObject(); object; object = object->Parent())
        if (const Widget* widget = object->Get<Widget>()) alpha *= widget->Alpha;
    return alpha;
}
