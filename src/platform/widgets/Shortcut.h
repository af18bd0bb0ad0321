#pragma once

#include "platform/core/Roster.h"
#include "platform/input/Keys.h"

/// Binds the widget of its object to a key and a pad button, which press and release it as a finger at its centre
/// would: not while it is hidden or covered.
class Shortcut : public Roster<Shortcut> {
public:
    Shortcut(Key key, PadButton button) : BoundKey(key), BoundButton(button) {}

    Key BoundKey;
    PadButton BoundButton;
    /// A key that is already held presses the widget as soon as it can be reached.
    bool WhileHeld = false;
    /// It presses the widget that the keys have walked to, in place of any other on the same key.
    bool Focus = false;

    bool WentDown() const;
    bool IsHeld() const;
};
