/*
 * Ties a widget's press to the finger that caused it and reports landing and lifting to the
 * subclass, which then polls Finger in its frames.
 */
#include "ui/hud/touch/TouchReader.h"

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"

namespace {

constexpr float ReferenceWidth = 960;

}  // namespace

void TouchReader::OnWake() {
    GetComponent<Widget>()->Pressed += [this](bool down) { OnPressed(down); };
}

void TouchReader::OnEnable() {
    IsTouched = false;
    FingerID = -1;
}

void TouchReader::OnPressed(bool down) {
    IsTouched = down;
    if (!down) return OnLifted();
    // Another finger may have come down on a button in the same frame.
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase != TouchPhase::Began || Canvas::WidgetAt(touch.Position) != GetComponent<Widget>()) continue;
        FingerID = touch.FingerId;
        return OnLanded(touch.Position);
    }
}

// Can be null even while IsTouched is set, so callers must test it.
const Touch* TouchReader::Finger() const { return IsTouched ? Input::FindTouch(FingerID) : nullptr; }

// At 1920 pixels wide this is 0.5, so a drag of 10 pixels counts as 5.
float TouchReader::PixelScale() { return ReferenceWidth / Screen::Size().x; }
