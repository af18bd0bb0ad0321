/*
 * Turns the finger's way since the last frame into two smoothed axes, which drop to zero on
 * release or outside Strike.
 */
#include "ui/hud/touch/GUILookTouchPad.h"

#include "game/GameManager.h"
#include "platform/input/Input.h"

void GUILookTouchPad::OnEnable() {
    TouchReader::OnEnable();
    AxisX = AxisY = 0;
}

void GUILookTouchPad::OnFrame() {
    const Touch* finger = Finger();
    if (finger) {
        const Vec2 way = (finger->Position - prevTouchPos_) * (SettingSensitivity * Sensitivity * PixelScale());
        prevTouchPos_ = finger->Position;
        Follow(AxisX, way.x);
        Follow(AxisY, way.y);
    }
    if (!finger || GameManager::GameMode != GameMODE::Strike) AxisX = AxisY = 0;
}

void GUILookTouchPad::Follow(float& axis, float way) const {
    // The curve gets the bare size and the sign is put back. Smoothing 2 goes half way per frame.
    axis += (std::copysign(curve(std::abs(way)), way) - axis) / Smoothing;
}
