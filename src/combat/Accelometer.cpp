#include "combat/Accelometer.h"

#include "combat/InputControls.h"
#include "platform/input/Input.h"

namespace {

constexpr float FullTilt = 45;
/// Beyond this the device stands so nearly upright that world up no longer fixes its frame.
constexpr float NearlyUpright = 0.94f;

}  // namespace

void Accelometer::Calibrate() { initG = Input::Acceleration(); }

void Accelometer::OnFrame() {
    if (InputControls::InputMethod != InputControls::INPUT_METHOD::Acceleration) return;
    const Vec3 pull = Input::Acceleration();
    Gravity->SetRotation(LookRotation(initG));
    Mobile->SetRotation(LookRotation(pull, std::abs(pull.y) < NearlyUpright ? WorldUp : -WorldForward));
    const Vec3 tilt = Mobile->LocalEuler();
    AccH = -Clamp(CorrectAngle(tilt.y) / FullTilt, -1.0f, 1.0f);
    AccV = -Clamp(CorrectAngle(tilt.x) / FullTilt, -1.0f, 1.0f);
}
