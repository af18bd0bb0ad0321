#pragma once

#include "platform/core/Curve.h"
#include "ui/hud/touch/TouchReader.h"

/// Steering by dragging: the axes follow how far the finger moves in each frame.
class GUILookTouchPad : public TouchReader {
public:
    float Sensitivity = 2;
    float Smoothing = 1;           ///< in frames; below 1 the axes would overshoot
    float SettingSensitivity = 1;  ///< the player's own factor
    Curve curve;                   ///< the deflection for a frame's way
    float AxisX = 0, AxisY = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLanded(Vec2 screenPoint) override { prevTouchPos_ = screenPoint; }

    void Follow(float& axis, float way) const;

    Vec2 prevTouchPos_{0};
};
