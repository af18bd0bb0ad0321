/*
 * Turns one finger's movement between frames into a drag, and a short, still press into a tap.
 * While the finger is down, OnFrame replaces the smoothed movement; after the lift the same value
 * decays, so the drag runs on until it is slow.
 */
#include "ui/hud/touch/GUIFreeTouch.h"

#include "platform/input/Input.h"
#include "ui/GUIManager.h"

namespace {

// Squared speeds.
constexpr float StillForTap = 0.02f, CoastEnd = 0.01f;
constexpr float FramesPerSecond = 60;

}  // namespace

void GUIFreeTouch::OnLanded(Vec2 screenPoint) {
    prevTouchPos_ = screenPoint;
    startPressTime_ = Time::Now();
}

void GUIFreeTouch::OnLifted() {
    const bool still = !isMoving_ || SqrLength(axisSmooth_) < StillForTap;
    if (still && Time::Now() - startPressTime_ < TapDuration) GUIManager::Me->FreeTouch_Tap(Input::PointerPosition());
    exactDelta_ = Vec2(0);
}

void GUIFreeTouch::OnFrame() {
    if (IsTouched) {
        if (const Touch* finger = Finger())
            exactDelta_ = finger->Position - std::exchange(prevTouchPos_, finger->Position);
        axisSmooth_ = exactDelta_ * Sensitivity * PixelScale();
        isMoving_ = true;
        touchCount_ = Input::Touches().size();
    } else {
        // At 60 frames a second and Smoothing 10, each frame takes off a tenth.
        axisSmooth_ = Lerp(axisSmooth_, Vec2(0), FramesPerSecond / Smoothing * Time::SmoothDelta());
        if (SqrLength(axisSmooth_) < CoastEnd) isMoving_ = false;
    }
    // The count is refreshed only during a touch, so a two-finger gesture does not coast either.
    if (isMoving_ && touchCount_ < 2)
        GUIManager::Me->FreeTouch_Move(axisSmooth_, exactDelta_, Input::PointerPosition());
}
