#pragma once

#include "platform/widgets/Widget.h"

struct Overlay;

/// The top of a tree of widgets: the virtual screen. It is at least 1280 by 720 units and grows along one axis to
/// take the shape of the picture (see `Screen`). Its centre is the world's origin, so keep its object unmoved.
class Canvas : public Widget {
public:
    static constexpr float DesignWidth = 1280, DesignHeight = 720;

    Canvas() { Anchored = true; }

    int Depth = 0;  ///< a deeper canvas is drawn later and touched first

    static float PixelsPerUnit();
    static Rect Area();
    /// Between the world positions of interface objects and screen points.
    static Vec2 ToScreen(Vec3 worldPosition);
    static Vec3 ToWorld(Vec2 screenPoint);

    /// The topmost touchable widget at a screen point, or null. What has faded out cannot be touched.
    static Widget* WidgetAt(Vec2 screenPoint);
    static void PaintAll(Overlay& overlay);
    /// Paints that widget alone, where it stands on the screen, and none of its children.
    static void PaintOne(const Widget& widget, Overlay& overlay);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Lays out every visible widget and hands it to `visit`, in drawing order.
    template <class Visit>
    static void WalkAll(Overlay* target, const Visit& visit);
    template <class Visit>
    static void Walk(Object& object, Rect parentBox, Painter painter, const Visit& visit);
};
