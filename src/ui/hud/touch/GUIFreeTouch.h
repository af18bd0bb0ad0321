#pragma once

#include "ui/hud/touch/TouchReader.h"

/// Reads the drags and taps that no screen takes, and hands them to the screen manager. A drag coasts on.
class GUIFreeTouch : public TouchReader {
public:
    float TapDuration = 0.125f;
    float Sensitivity = 1;
    float Smoothing = 10;  ///< about how many frames a drag coasts

private:
    void OnFrame() override;
    void OnLanded(Vec2 screenPoint) override;
    void OnLifted() override;

    Vec2 axisSmooth_{0}, exactDelta_{0}, prevTouchPos_{0};
    bool isMoving_ = false;
    size_t touchCount_ = 0;
    float startPressTime_ = 0;
};
