/*
 * Measures the pad on the screen, turns the finger's distance from its centre into target axes,
 * and eases the public axes towards them in OnFrame. Lifting only zeroes the target, so the axes
 * run down gradually, while leaving Strike zeroes them at once.
 */
#include "ui/hud/touch/GUIMoveTouchPad.h"

#include "game/GameManager.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"

void GUIMoveTouchPad::OnEnable() {
    TouchReader::OnEnable();
    AxisX = AxisY = 0;
    newAxis_ = Vec2(0);
    Measure();
}

void GUIMoveTouchPad::Measure() {
    GetComponent<Widget>()->Layout();
    const Vec2 center = Canvas::ToScreen(GetTransform().Position());
    pxRadiusWalk_ = std::abs(Canvas::ToScreen(Limit->Position()).x - center.x);
    // Goes through the virtual call, so a subclass can move its own parts along.
    SetCenterTouchPos(center);
}

void GUIMoveTouchPad::SetCenterTouchPos(Vec2 screenPoint) {
    centerTouchPos_ = screenPoint;
    JoyStick->SetPosition(Canvas::ToWorld(screenPoint));
}

void GUIMoveTouchPad::OnLanded(Vec2) { Measure(); }

void GUIMoveTouchPad::OnLifted() {
    newAxis_ = Vec2(0);
    JoyStick->SetPosition(Canvas::ToWorld(centerTouchPos_));
}

void GUIMoveTouchPad::OnFrame() {
    if (const Touch* finger = Finger()) {
        const Vec2 pull = finger->Position - centerTouchPos_;
        // With a radius of 80 pixels, a pull of 40 to the right gives the curve 0.5. Only the knob
        // is held to the rim; the curve may get more than 1.
        newAxis_ = {Distribution(pull.x / pxRadiusWalk_), Distribution(pull.y / pxRadiusWalk_)};
        const Vec2 knob = Normalized(pull) * std::min(Length(pull), pxRadiusWalk_);
        JoyStick->SetPosition(Canvas::ToWorld(centerTouchPos_ + knob));
    }
    const bool flying = GameManager::GameMode == GameMODE::Strike;
    AxisX = flying ? Lerp(AxisX, newAxis_.x, Sharpness * Time::Delta()) * XScale : 0;
    AxisY = flying ? Lerp(AxisY, newAxis_.y, Sharpness * Time::Delta()) * YScale : 0;
}
