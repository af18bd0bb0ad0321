/*
 * Walks the trees of the enabled canvases, both to paint them and to find what is touched.
 * `WalkAll` sets up the projection, and `Walk` goes from parents to children, laying out each
 * widget before a visitor sees it. The painter travels by value, so transform, tint and clip reach
 * the children but not the siblings. Touching follows the drawing order, so the last widget hit is
 * the topmost.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/widgets/Painter.h"

namespace {

constexpr float LeastVisibleAlpha = 0.004f;

std::vector<Canvas*> canvases;

}  // namespace

float Canvas::PixelsPerUnit() { return std::min(Screen::Size().x / DesignWidth, Screen::Size().y / DesignHeight); }

// On a 1600 by 1200 screen the scale is the smaller of 1.25 and 1.67, so the area is 1280 by 960
// units.
Rect Canvas::Area() {
    const Vec2 half = Screen::Size() / (2 * PixelsPerUnit());
    return {-half, half};
}

Vec2 Canvas::ToScreen(Vec3 worldPosition) { return Vec2(worldPosition) * PixelsPerUnit() + Screen::Size() / 2.0f; }
Vec3 Canvas::ToWorld(Vec2 screenPoint) { return {(screenPoint - Screen::Size() / 2.0f) / PixelsPerUnit(), 0}; }

void Canvas::OnEnable() {
    Widget::OnEnable();
    canvases.push_back(this);
}

void Canvas::OnDisable() { std::erase(canvases, this); }

template <class Visit>
void Canvas::WalkAll(Overlay* target, const Visit& visit) {
    // Stable, so canvases of equal depth do not change places between walks.
    std::ranges::stable_sort(canvases, {}, &Canvas::Depth);
    Painter painter;
    painter.Target = target;
    painter.ToScreen = Compose({Screen::Size() / 2.0f, 0}, NoRotation, Vec3(PixelsPerUnit()));
    painter.Clip = {{0, 0}, Screen::Size()};
    for (Canvas* canvas : canvases) Walk(canvas->GetObject(), Area(), painter, visit);
}

template <class Visit>
void Canvas::Walk(Object& object, Rect box, Painter painter, const Visit& visit) {
    Widget* widget = object.Get<Widget>();
    if (widget) widget->LayoutIn(box);
    painter.ToScreen *= object.GetTransform().LocalMatrix();
    if (widget) {
        painter.Inherited.a *= Clamp01(widget->Alpha);
        // Ends the whole branch, children included. Written this way round, it also ends on an
        // alpha that is not a number.
        if (!(painter.Inherited.a > LeastVisibleAlpha)) return;
        box = widget->Box();
        // Skipped when looking for a touch, so a button that shrinks while pressed keeps its full
        // touch area.
        if (painter.Target) widget->Style(painter);
        if (widget->IsEnabled()) visit(*widget, painter);
        if (widget->ClipsChildren) {
            const Vec2 a = painter.Project(box.Min), b = painter.Project(box.Max);
            painter.Clip = painter.Clip.Intersection({glm::min(a, b), glm::max(a, b)});
        }
    }
    for (Object* child : object.Children())
        if (child->IsActive()) Walk(*child, box, painter, visit);
}

Widget* Canvas::WidgetAt(Vec2 screenPoint) {
    Widget* hit = nullptr;
    WalkAll(nullptr, [&](Widget& widget, const Painter& painter) {
        if (!widget.Touchable || !painter.Clip.Contains(screenPoint)) return;
        const glm::mat2 axes(Vec2(painter.ToScreen[0]), Vec2(painter.ToScreen[1]));
        if (glm::determinant(axes) == 0) return;
        if (widget.Box().Contains(glm::inverse(axes) * (screenPoint - painter.Project({0, 0})))) hit = &widget;
    });
    // Goes on up to the root, so the outermost locked ancestor takes the touch.
    for (Object* object = hit ? &hit->GetObject() : nullptr; object; object = object->Parent())
        if (Widget* widget = object->Get<Widget>(); widget && widget->Locked) hit = widget;
    return hit;
}

void Canvas::PaintAll(Overlay& overlay) {
    overlay.Vertices.clear();
    overlay.Batches.clear();
    // Must come before any widget asks for a region, because it may drop the pages.
    Atlas::BeginFrame();
    WalkAll(&overlay,
            [](Widget& widget, Painter painter) { Guarded(widget.GetObject().Name, [&] { widget.Paint(painter); }); });
}

void Canvas::PaintOne(const Widget& one, Overlay& overlay) {
    overlay.Vertices.clear();
    overlay.Batches.clear();
    // Walks everything, since the widget's place, tint and clip come from its ancestors.
    WalkAll(&overlay, [&one](Widget& widget, Painter painter) {
        if (&widget == &one) Guarded(widget.GetObject().Name, [&] { widget.Paint(painter); });
    });
}
