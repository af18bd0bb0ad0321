#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

class Button;
class Shortcut;

/// Lets the arrow keys and the pad's cross walk through the buttons below its object, in the direction pressed on
/// the screen, from the top row on, and Enter or the pad's A press the button reached, which `Frame` outlines. It
/// answers only while one of its buttons can be reached by a finger, and gives way as soon as a finger or the mouse is
/// used.
class FocusGroup : public Component {
public:
    /// A free widget below this object, laid over the button reached; it should be drawn after the buttons.
    Handle<Widget> Frame;
    /// Off for a row of tabs above a list, whose up and down keys scroll the list.
    bool WalksUpAndDown = true;

    Button* Focused() const { return focused_; }

private:
    struct Armed {
        Handle<Button> Target;
        Handle<Shortcut> Press;
    };

    void OnFrame() override;
    void OnDisable() override { Drop(); }

    /// Those that a finger could press now, in the order of the tree.
    std::vector<Button*> Reachable() const;
    void MoveTo(Button* button);
    void Drop() { MoveTo(nullptr); }
    void PlaceFrame();

    Handle<Button> focused_;
    std::vector<Armed> armed_;
};
