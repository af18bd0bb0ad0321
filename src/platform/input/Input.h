#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Keys.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. The mouse is one while its button is held.
struct Touch {
    int FingerId = 0;
    Vec2 Position{0};  ///< a screen point
    TouchPhase Phase = TouchPhase::Began;
};

/// The state of the input devices in this frame.
class Input {
public:
    static const std::vector<Touch>& Touches();
    static const Touch* FindTouch(int fingerId);
    /// Where the mouse or the latest finger is.
    static Vec2 PointerPosition();
    /// Notches turned in this frame, positive away from the player.
    static float Wheel();
    /// In g, along the screen's right, up and inward axes.
    static Vec3 Acceleration();

    static bool IsHeld(Key key);
    static bool IsHeld(PadButton button);
    static bool WentDown(Key key);
    static bool WentDown(PadButton button);
    /// The characters typed in this frame; a backspace is '\b'.
    static const std::string& TypedText();

    /// "Horizontal" and "Vertical" are the arrows, WASD and the pad's cross, positive to the right and up.
    /// "JHorizontal" and "JVertical" are the pad's stick, positive to the right and pulled back.
    static float Axis(std::string_view name);
    /// "Pause" is Escape (the device's back key) and the pad's Start. Any other name is that of a key.
    static bool ButtonWentDown(std::string_view name);

    static inline bool HasTouchScreen = false;
    /// Whether an accelerometer reports, so that the device can be steered by tilting it.
    static inline bool HasMotionSensor = false;
    /// Whether the player last used the gamepad, not the keyboard; for showing the right hints.
    static bool PadWasUsedLast();
};

/// Where the window, or a test, puts what the devices do. It shows in `Input` from the next frame on, and a press
/// always lasts at least one frame.
class InputFeed {
public:
    static void FingerDown(int fingerId, Vec2 position);
    static void FingerMove(int fingerId, Vec2 position);
    static void FingerUp(int fingerId);
    static void Hover(Vec2 position);
    static void TurnWheel(float notches);
    static void Set(Key key, bool held);
    static void Set(PadButton button, bool held);
    /// Each axis in -1..1, positive to the right and pulled back.
    static void SetStick(Vec2 stick);
    static void SetAcceleration(Vec3 acceleration);
    static void Type(std::string text);
    /// Lets go of everything, as when the window loses the focus.
    static void ReleaseAll();

    /// Drops what is queued and held at once, without a frame in which it is let go.
    static void Forget();

    /// Moves `Input` on to the next frame.
    static void BeginFrame();
};
