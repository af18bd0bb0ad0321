#pragma once

#include "platform/core/Curve.h"
#include "ui/hud/touch/TouchReader.h"

/// The on-screen joystick: the axes follow how far the finger is from the pad's centre.
class GUIMoveTouchPad : public TouchReader {
public:
    Handle<Transform> JoyStick;  ///< the knob
    Handle<Transform> Limit;     ///< on the rim, beside the object's own position
    float XScale = 1, YScale = 1;
    Curve Distribution;  ///< the deflection for a signed distance in radii
    float Sharpness = 1;
    float AxisX = 0, AxisY = 0;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnLanded(Vec2 screenPoint) override;

    /// Moves the centre and the knob to a screen point.
    virtual void SetCenterTouchPos(Vec2 screenPoint);

private:
    void OnLifted() override;

    /// Takes the pad's place and size on the screen, which change with the window.
    void Measure();

    Vec2 centerTouchPos_{0}, newAxis_{0};
    float pxRadiusWalk_ = 1;
};
