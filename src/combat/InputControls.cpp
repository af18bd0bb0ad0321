/*
 * Reads the chosen steering in each frame, adds the turn of an evasive roll and eases the shared
 * static axes toward the result. Outside a strike it zeroes the axes and buttons instead, so that
 * nothing held carries over into the next one. OnWake must have set Me before the static methods
 * are called, since they reach the pads and the tilt sensor through it.
 */
#include "combat/InputControls.h"

#include "combat/Accelometer.h"
#include "combat/Player.h"
#include "combat/PlayerFighters.h"
#include "game/GameManager.h"
#include "platform/input/Input.h"
#include "platform/services/Settings.h"
#include "ui/GUIManager.h"
#include "ui/hud/touch/GUILookTouchPad.h"
#include "ui/hud/touch/GUIMoveTouchPad.h"

namespace {

constexpr float StickPitchShare = 0.5f;

}  // namespace

void InputControls::OnWake() {
    Me = this;
    MyAcc = GetComponent<Accelometer>();
}

void InputControls::Initialize() {
    InputMethod = static_cast<INPUT_METHOD>(Settings::GetInt("InputMethod", 0));
    // Tilt and gamepad steering leave both pads hidden.
    Me->LookTouch->SetActive(InputMethod == INPUT_METHOD::TouchLook);
    Me->JoyTouch->SetActive(InputMethod == INPUT_METHOD::Joystick);
    Calibrate();
}

void InputControls::Calibrate() { Me->MyAcc->Calibrate(); }

void InputControls::ReleaseButtons() {
    TurretButtonDown = PrimMissleButtonDown = SecMissleButtonDown = CallSupport = AntiMissile = false;
    UserAccBrake = 0;
}

void InputControls::OnFrame() {
    if (Input::ButtonWentDown("Pause") && GUIManager::Me) GUIManager::GoBacK();
    if (!GameManager::Me || GameManager::GameMode != GameMODE::Strike) {
        RollFast = PitchAmount = RollAmount = 0;
        return ReleaseButtons();
    }

    Vec2 steering = ReadSteering();
    if (const int side = Player::Me->Fighters->Evading) {
        // The roll takes the place of the keys and the gamepad, and adds to the other ways of steering.
        if (InputMethod == INPUT_METHOD::GamePad) steering.x = 0;
        steering.x += EvadeTurnScale * static_cast<float>(side);
    }
    // The sign flips because steering counts right and nose up as positive, and the axes the
    // opposite. Clamping after the sum keeps a roll added to a full stick within the range: 0.8 +
    // 1 becomes -1.
    const Vec2 wanted = glm::clamp(-steering, -1.0f, 1.0f);
    // At 0.02 s and the default rates, RollFast covers 0.6 of its remaining gap and the two slower
    // axes 0.06.
    RollFast = Lerp(RollFast, wanted.x, FastRollSpeed * Time::Delta());
    RollAmount = Lerp(RollAmount, wanted.x, CameraSpeed * Time::Delta());
    PitchAmount = Lerp(PitchAmount, wanted.y, CameraSpeed * Time::Delta());
}

Vec2 InputControls::ReadSteering() const {
    switch (InputMethod) {
        case INPUT_METHOD::TouchLook: return TouchScale * Vec2(LookTouch->AxisX, LookTouch->AxisY);
        case INPUT_METHOD::Joystick: return JoyScale * Vec2(JoyTouch->AxisX, JoyTouch->AxisY);
        case INPUT_METHOD::Acceleration: return AccScale * Vec2(MyAcc->AccH, -MyAcc->AccV);
        case INPUT_METHOD::GamePad:
            return KeyboardScale * Vec2(Input::Axis("Horizontal") + Input::Axis("JHorizontal"),
                                        StickPitchShare * Input::Axis("JVertical") - Input::Axis("Vertical"));
    }
    // Reached when the stored setting holds a number outside the enum, since Initialize casts it
    // unchecked.
    return Vec2(0);
}
