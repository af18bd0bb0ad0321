#pragma once

#include <array>

#include "combat/InputControls.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Button.h"

/// The choice between the four ways of steering, stored for the flight input to take up at the next mission start.
class GUISteeringChoice : public Component {
public:
    using Method = InputControls::INPUT_METHOD;

    /// What marks each way's button as the chosen one, in the order of the setting's values.
    std::array<Handle<Object>, 4> Markers;
    Handle<Button> TiltButton;

    void btnControlTouchLook_Clicked() { Choose(Method::TouchLook); }
    void btnControlJoystick_Clicked() { Choose(Method::Joystick); }
    void btnControlAccel_Clicked() { Choose(Method::Acceleration); }
    void btnControlGamepad_Clicked() { Choose(Method::GamePad); }

private:
    static constexpr const char* PrefName = "InputMethod";

    void OnEnable() override { ShowChoice(); }

    void Choose(Method method) {
        Settings::SetInt(PrefName, static_cast<int>(method));
        ShowChoice();
    }

    void ShowChoice() {
        // Tilt on a machine that cannot feel it would leave the fighter with no steering at all.
        if (TiltButton) TiltButton->Interactive = Input::HasMotionSensor;
        int method = 0;
        for (Object* marker : Markers) marker->SetActive(method++ == Settings::GetInt(PrefName, 0));
    }
};
