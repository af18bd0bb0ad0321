#pragma once

#include "platform/core/Component.h"

class Widget;

/// The frame and four arrows that close in on the selected mission.
class GUIMissionIndicator : public Component {
public:
    Handle<Widget> LeftIndic, RightIndic, BottomIndic, TopIndic, IndicContainer, Frame;
    int IndicFar = 400;                        ///< from where the arrows set out
    int IndicMarginW = 70, IndicMarginH = 70;  ///< where they come to rest
    int Rotation = 60;                         ///< degrees, at the outset
    int FramHeight = 150, FramWidth = 150;     ///< also the area in which a tap selects an icon

    /// From 0, open and unseen, to 1, closed on the icon.
    void SetPercent(float percent);
};
