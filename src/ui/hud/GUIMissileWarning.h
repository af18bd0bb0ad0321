#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

/// An alert panel that blinks between two colours.
class GUIMissileWarning : public Component {
public:
    float BlinkDuration = 0.25f;  ///< seconds per colour
    std::vector<Handle<Widget>> wdgAll;
    Color colBlink1 = White, colBlink2 = White;

    void ShowAlert() { SetShown(true); }
    void HideAlert() { SetShown(false); }

private:
    void OnWake() override { HideAlert(); }
    void OnFrame() override;
    void SetShown(bool shown);

    float blinkTimer_ = 0;
    bool blink_ = false;
};
