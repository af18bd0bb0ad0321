#pragma once

#include "platform/core/Component.h"

/// The tutorial's hint on steering: of its pictures it shows the one for the controls that the player has.
class SteeringHint : public Component {
public:
    Handle<Object> Finger, Mouse, Joystick, Tilt, Keys, Stick;

private:
    void OnAfterMotion() override;
    Object* Fitting() const;
};
