#pragma once

#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"

/// The track beside a scroll view. It shows the view's position and moves it when dragged.
class ScrollBar : public Sprite {
public:
    ScrollBar() { Touchable = true; }

    Handle<ScrollView> View;
    Handle<Widget> Thumb;  ///< a child, anchored by the bar

    float Value() const { return View->Value(); }
    void SetValue(float value) { View->SetValue(value); }
    /// The thumb's share of the track.
    float BarSize() const { return View->VisibleFraction(); }

private:
    void Style(Painter& painter) override;
    bool OnDrag(Vec2 from, Vec2 to) override;
};
