/*
 * Keeps the one picture active that fits the current input method and switches the others off,
 * following a change of controls as it happens.
 */
#include "ui/hud/SteeringHint.h"

#include "combat/InputControls.h"
#include "platform/input/Input.h"

void SteeringHint::OnAfterMotion() {
    const Object* fitting = Fitting();
    for (Object* picture : {Finger, Mouse, Joystick, Tilt, Keys, Stick}) picture->SetActive(picture == fitting);
}

Object* SteeringHint::Fitting() const {
    switch (InputControls::InputMethod) {
        case InputControls::INPUT_METHOD::TouchLook: return Input::HasTouchScreen ? Finger : Mouse;
        case InputControls::INPUT_METHOD::Joystick: return Joystick;
        case InputControls::INPUT_METHOD::Acceleration: return Tilt;
        // This method covers both pad and keyboard, so the device used last decides.
        case InputControls::INPUT_METHOD::GamePad: return Input::PadWasUsedLast() ? Stick : Keys;
    }
    // Null matches none of the pictures, so an unlisted method hides them all.
    return nullptr;
}
