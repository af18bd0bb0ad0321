/*
 * Adds a floating background to the joystick: each landing moves the centre to the finger, and
 * OnFrame shows the background or fades it out in half a second.
 */
#pragma once

#include "platform/widgets/Canvas.h"
#include "ui/hud/touch/GUIMoveTouchPad.h"

/// A joystick that appears wherever the finger lands, and fades when it lifts.
class GUIMoveTouchPadDy : public GUIMoveTouchPad {
public:
    Handle<Widget> Background;  ///< a free widget

private:
    void OnEnable() override {
        GUIMoveTouchPad::OnEnable();
        Background->Alpha = 0;
    }

    void OnFrame() override {
        constexpr float FadeRate = 2;
        GUIMoveTouchPad::OnFrame();
        Background->Alpha = IsTouched ? 1 : std::max(0.0f, Background->Alpha - FadeRate * Time::Delta());
    }

    void OnLanded(Vec2 screenPoint) override {
        // The base measures the radius and puts the centre at the pad's own place, so the finger's
        // point must come second or it would be overwritten.
        GUIMoveTouchPad::OnLanded(screenPoint);
        SetCenterTouchPos(screenPoint);
    }

    void SetCenterTouchPos(Vec2 screenPoint) override {
        Background->GetTransform().SetPosition(Canvas::ToWorld(screenPoint));
        GUIMoveTouchPad::SetCenterTouchPos(screenPoint);
    }
};
