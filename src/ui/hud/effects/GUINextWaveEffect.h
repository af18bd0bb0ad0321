#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"

class Label;
class Sprite;

/// The banner that announces a wave. It runs on unscaled time.
class GUINextWaveEffect : public Component {
public:
    enum class NextWaveID { Endless = 0 };
    /// One waiting request.
    struct NextWaveEffect {
        NextWaveID ID;
        std::string Text;
    };

    Handle<Sprite> icnGlow, icnMain;
    Handle<Label> lblText;
    Curve GlowCurve, AlphaCurve, ScaleCurve;  ///< over the times 0 to 5
    float SpeedMltplyr = 1, AmountMltplyr = 1;
    bool IsActive = false;  ///< from `Show` until it has played out

    void Show(NextWaveID id, const std::string& text);

private:
    void OnFrame() override;

    float startTime_ = 0;
};
