#pragma once

#include "platform/core/Component.h"

class Accelometer;
class GUILookTouchPad;
class GUIMoveTouchPad;

/// Turns the chosen way of steering into smoothed axes, and holds the state of the in-flight buttons.
class InputControls : public Component {
public:
    enum class INPUT_METHOD { TouchLook = 0, Joystick = 1, Acceleration = 2, GamePad = 3 };

    static inline Handle<InputControls> Me;
    static inline INPUT_METHOD InputMethod = INPUT_METHOD::TouchLook;

    // Each runs from -1 to 1. Positive roll banks to the left, and positive pitch lowers the nose.
    static inline float RollAmount = 0, RollFast = 0, PitchAmount = 0;
    static inline float UserAccBrake = 0;  ///< positive boosts, negative brakes
    static inline bool TurretButtonDown = false, PrimMissleButtonDown = false, SecMissleButtonDown = false;
    static inline bool CallSupport = false, AntiMissile = false;

    /// Takes up the stored way of steering, shows its touch pad and calibrates the tilt.
    static void Initialize();
    static void Calibrate();
    /// Lets go of the weapon buttons and the boost.
    static void ReleaseButtons();

    float CameraSpeed = 3, FastRollSpeed = 30;  ///< how fast the axes, and `RollFast`, follow the input
    float TouchScale = 1, JoyScale = 1, AccScale = 1, KeyboardScale = 1;
    float EvadeTurnScale = 1;
    Handle<GUILookTouchPad> LookTouch;
    Handle<GUIMoveTouchPad> JoyTouch;
    Handle<Accelometer> MyAcc;

private:
    void OnWake() override;
    void OnFrame() override;

    /// What the player asks for: x to the right, y nose up.
    Vec2 ReadSteering() const;
};
