/*
 * Lays out a screen's containers for a given share of its show animation. The first `Apply` looks
 * them up by name and stores their inner offsets; each position is computed from those stored
 * values, so rounding never builds up.
 */
#include "ui/ScreenContainers.h"

#include "platform/widgets/Widget.h"

void ScreenContainers::Find(const Object& screen) {
    for (const Object* child : screen.Children()) {
        Widget* widget = child->Get<Widget>();
        if (!widget) continue;
        const auto slide = [&](Anchor Widget::*inner, Anchor Widget::*outer) {
            sides_.push_back({widget, inner, outer, (widget->*inner).Absolute});
        };
        const std::string& name = child->Name;
        if (name == "Left Container") slide(&Widget::Right, &Widget::Left);
        if (name == "Right Container") slide(&Widget::Left, &Widget::Right);
        if (name == "Top Container") slide(&Widget::Bottom, &Widget::Top);
        if (name == "Bottom Container") slide(&Widget::Top, &Widget::Bottom);
        if (name == "Center Container" || name == "Main Container" || name == "Backdrop") fading_.push_back(widget);
    }
}

void ScreenContainers::Apply(const Object& screen, float showPercent) {
    if (!std::exchange(found_, true)) Find(screen);
    for (const Side& side : sides_) {
        // With an initial offset of 300, half shown gives 150 inside and -150 outside, and hidden
        // gives 0 and -300: the container keeps its size while it moves.
        Widget& container = *side.Container;
        (container.*side.Inner).Absolute = std::trunc(showPercent * side.InitValue);
        (container.*side.Outer).Absolute = std::trunc((showPercent - 1) * side.InitValue);
    }
    for (const auto& container : fading_) container->Alpha = showPercent;
}
