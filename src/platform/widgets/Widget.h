#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

struct Painter;

/// Ties one edge of a widget to its parent: a fraction of the parent's width or height, plus an offset.
struct Anchor {
    float Relative = 0;
    float Absolute = 0;
};

/// The points of a rectangle, as fractions, for `Widget::Pin` and `Widget::Pivot`.
namespace Spot {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Spot

/// A rectangle of the interface, and the base of all that draws there. On its own it is a panel: it groups, fades
/// and clips what is below it. One widget to an object; later siblings draw over earlier ones; +y is up.
///
/// A widget is either free (`Place`: its transform says where it is) or anchored (`Pin`, `Fill`: its anchors say, and
/// overwrite the local position). To move an anchored widget by its transform, put a free one inside it.
class Widget : public Component {
public:
    bool Anchored = false;
    Anchor Left{0}, Right{1}, Bottom{0}, Top{1};
    Vec2 Pivot = Spot::Center;  ///< where the object's origin lies in the rectangle

    Color Tint = White;  ///< of its own drawing
    float Alpha = 1;     ///< of itself and everything below it
    bool ClipsChildren = false;

    /// Whether it takes the fingers that land on it, and so shields what is drawn beneath.
    bool Touchable = false;
    /// While set, fingers that land on it or on anything below it are swallowed.
    bool Locked = false;
    Event<bool> Pressed;  ///< true when a finger lands; false when that finger lifts or the widget goes away
    Event<> Clicked;      ///< the finger lifted over the widget, and no list scrolled

    /// Frees it and puts its pivot at `position` from its parent's pivot.
    Widget& Place(Vec2 position, Vec2 size);
    /// Anchors its own `spot` at `offset` from the same spot of its parent.
    Widget& Pin(Vec2 spot, Vec2 offset, Vec2 size);
    /// Anchors it to all of its parent, less the margins.
    Widget& Fill(float left, float bottom, float right, float top);
    Widget& Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    Widget& SetAnchors(Anchor left, Anchor bottom, Anchor right, Anchor top);

    Vec2 Size();
    /// For a free widget.
    void SetSize(Vec2 size) { size_ = size; }
    /// The rectangle in its own space.
    Rect LocalRect();
    /// The box around it in screen points.
    Rect ScreenRect();
    /// A screen point in its own space.
    Vec2 ToLocal(Vec2 screenPoint);
    /// Its alpha times that of every widget above it; 0 when it is switched off.
    float ShownAlpha() const;

    /// Applies the anchors now. Drawing, touching and the measures above do it themselves.
    void Layout();

protected:
    /// The rectangle as last laid out.
    Rect Box() const { return {-size_ * Pivot, size_ * (1.0f - Pivot)}; }
    void OnEnable() override { Layout(); }

private:
    friend class Canvas;
    friend class Pointers;

    /// Changes how it and everything below it is drawn.
    virtual void Style(Painter&) {}
    virtual void Paint(Painter&) {}

    virtual bool RespondsToFingers() const { return true; }
    virtual void OnPress(bool /*down*/, Vec2 /*screenPoint*/) {}
    virtual void OnClick() {}
    /// Offered each move of a finger that landed on it or below it; answers whether it takes the drag.
    virtual bool OnDrag(Vec2 /*from*/, Vec2 /*to*/) { return false; }
    virtual void OnDragEnd() {}
    virtual bool OnWheel(float /*notches*/) { return false; }

    void LayoutIn(const Rect& parent);

    Vec2 size_{100, 100};
};

/// A new child object of `parent` that carries a widget of type `T`.
template <class T = Widget>
T& AddWidget(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<T>();
}

template <class T = Widget>
T& AddWidget(Component& parent, std::string name) {
    return AddWidget<T>(parent.GetObject(), std::move(name));
}
