#pragma once

#include "platform/widgets/Widget.h"

// A widget of a layer that covers the screen is placed by fractions of the screen's width and height.

inline Vec2 FractionsOf(const Widget& widget) { return {widget.Left.Relative, widget.Bottom.Relative}; }

inline void PlaceAtFractions(Widget& widget, Vec2 fractions) {
    widget.Left.Relative = widget.Right.Relative = fractions.x;
    widget.Bottom.Relative = widget.Top.Relative = fractions.y;
}
