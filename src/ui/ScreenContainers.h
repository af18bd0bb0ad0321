#pragma once

#include <vector>

#include "platform/core/Object.h"

class Widget;
struct Anchor;

/// Moves the parts of a screen with its show animation. Among the screen's children, "Left Container",
/// "Right Container", "Top Container" and "Bottom Container" slide in from their edges, and "Center Container",
/// "Main Container" and "Backdrop" fade.
class ScreenContainers {
public:
    /// The first call finds the containers and takes their layout as the shown one.
    void Apply(const Object& screen, float showPercent);

private:
    struct Side {
        Handle<Widget> Container;
        Anchor Widget::*Inner;
        Anchor Widget::*Outer;
        float InitValue;
    };

    void Find(const Object& screen);

    std::vector<Side> sides_;
    std::vector<Handle<Widget>> fading_;
    bool found_ = false;
};
