#pragma once

#include "platform/widgets/ProgressBar.h"

/// A horizontal bar whose value follows the finger.
class Slider : public ProgressBar {
public:
    Slider() { Touchable = true; }

    Handle<Widget> Thumb;  ///< a free child, moved along the bar
    float EndMargin = 0;   ///< touchable room beyond each end of the thumb's travel

private:
    void Style(Painter& painter) override;
    void OnPress(bool down, Vec2 screenPoint) override;
    bool OnDrag(Vec2 from, Vec2 to) override;
};
