#pragma once

#include "platform/widgets/Widget.h"

/// Hands fingers, shortcut keys and the mouse wheel to the widgets that they land on.
class Pointers {
public:
    /// Once a frame, after the input has moved on.
    static void Dispatch();
    /// The widget under the mouse, or null.
    static Widget* Hovered();
    /// Lets go of every widget that is held, without releasing or clicking it.
    static void Forget();

private:
    struct Grip;

    static void Press(Grip grip);
    static void Drag(Grip& grip, Vec2 to);
    static void Release(const Grip& grip, bool mayClick);
    static void PressShortcuts();
    /// Follows one grip through this frame; false once it has ended.
    static bool Follow(Grip& grip);

    static std::vector<Grip> grips_;
};
