#pragma once

#include "platform/core/Text.h"
#include "platform/widgets/Label.h"

/// A frame-rate readout for developers.
class FPSDisplay : public Component {
public:
    float fps = 60;
    Handle<Label> lblFPS;      ///< optional; whole frames
    Handle<Label> lblOverlay;  ///< optional; lies over the whole screen, with one decimal

private:
    static constexpr float FollowRate = 5;

    void OnFrame() override {
        // Toward 1 / dt at the follow rate, written without the division.
        fps += FollowRate * (1 - fps * Time::UnscaledDelta());
        if (lblFPS) lblFPS->Text = Format("FPS : {0}", RoundToInt(fps));
        if (lblOverlay) lblOverlay->Text = Format("{0:F1}", fps);
    }
};
