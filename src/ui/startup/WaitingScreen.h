#pragma once

#include "ui/MenuWidget.h"

class Label;
class ProgressBar;

/// What the splash and the loading screen share: a bar that the game root drives, and a tip to read meanwhile.
class WaitingScreen : public MenuWidget {
public:
    Handle<ProgressBar> progress;
    Handle<Label> lblTipOfTheDay;

    /// 1 or more fills the bar; it never shows as quite empty.
    void SetPercent(float percent);

protected:
    void PickTip();
};
