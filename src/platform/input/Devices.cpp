/*
 * Turns SDL events into calls on `InputFeed`. `Poll` empties the queue and shows each event to the
 * key, pointer and pad handlers, which pick out their own types. The mouse is passed on as one
 * more finger, so touch and mouse share a path. Stick axes arrive one at a time, so `stick_` keeps
 * the pair between events.
 */
#include "platform/input/Devices.h"

#include <SDL.h>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace {

constexpr Uint32 Subsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;
// Real fingers are numbered from 1, which leaves this number to the mouse.
constexpr int MouseFinger = 0;
// The part of a full pull beyond which a trigger counts as a pressed button.
constexpr float TriggerThreshold = 0.4f;

Key KeyOf(SDL_Scancode code) {
    // Letters, digits and the five keys after them stand in the same order in both lists.
    static_assert(SDL_SCANCODE_SPACE - SDL_SCANCODE_A == static_cast<int>(Key::Space) - static_cast<int>(Key::A));
    // C is two past A in SDL's list, so it becomes the key two past `Key::A`. The assertion
    // compares only the distance between the two ends, so the order in between has to be kept by
    // hand.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE)
        return static_cast<Key>(code - SDL_SCANCODE_A + static_cast<int>(Key::A));
    switch (code) {
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        // SDL reports Android's back button with this code.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return Key::None;
    }
}

PadButton ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LB;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RB;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        // Stick presses and the guide button end up here, among others.
        default: return PadButton::None;
    }
}

// Direct devices are touch screens; a touchpad is also a touch device to SDL but does not count.
bool FindTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

}  // namespace

Devices::Devices() {
    // The game is playable without either subsystem, so a failure here is no error.
    SDL_InitSubSystem(Subsystems);
    // A sensor sends updates only once it is open, so one that fails to open does not count as
    // present.
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) Input::HasMotionSensor = true;
    Input::HasTouchScreen = FindTouchScreen();
}

Devices::~Devices() { SDL_QuitSubSystem(Subsystems); }

// Returns false as soon as the player quits, leaving later events in the queue.
bool Devices::Poll(Vec2 pointerArea) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // The release of a held key may go to another window, so everything is let go here.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
        if (event.type == SDL_SENSORUPDATE) {
            // The sensor reports the force that holds the device up, along its upright axes; we lie on our left side.
            const float* force = event.sensor.data;
            // A device held upright reports about 9.8 on its y axis, which becomes (1, 0, 0).
            // Lying on its back it reports that on z, which becomes (0, 0, -1).
            InputFeed::SetAcceleration(Vec3(force[1], -force[0], -force[2]) / SDL_STANDARD_GRAVITY);
        }
        OnKey(event);
        OnPointer(event, pointerArea);
        OnPad(event);
    }
    return true;
}

void Devices::OnKey(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) InputFeed::Type(event.text.text);
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    const Key key = KeyOf(event.key.keysym.scancode);
    // SDL sends no text for Backspace, so it is typed by hand. Repeats count here, so holding the
    // key goes on deleting.
    if (key == Key::Backspace && event.type == SDL_KEYDOWN) InputFeed::Type("\b");
    // Repeats are left out, so holding a key sets it down once.
    if (key != Key::None && !event.key.repeat) InputFeed::Set(key, event.type == SDL_KEYDOWN);
}

void Devices::OnPointer(const SDL_Event& event, Vec2 pointerArea) {
    // Mouse positions are whole pixels, and the half moves them to the pixel's centre: in an area
    // 100 wide, pixel 0 gives 0.005 and pixel 99 gives 0.995. Finger positions already come as
    // fractions of the window.
    const auto mousePoint = [&](int x, int y) { return Screen::FromWindow((Vec2(x, y) + 0.5f) / pointerArea); };
    // SDL's finger ids are 64 bits wide. The mask keeps the low 24, so the number fits an `int`
    // and is never negative, and adding 1 keeps id 0 apart from the mouse.
    const auto fingerId = [&] { return MouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            InputFeed::Hover(mousePoint(event.motion.x, event.motion.y));
            InputFeed::FingerMove(MouseFinger, mousePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                InputFeed::FingerDown(MouseFinger, mousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) InputFeed::FingerUp(MouseFinger);
            break;
        case SDL_MOUSEWHEEL: InputFeed::TurnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
            // A touch on a touchpad puts no finger down, as its position is not a place on the
            // screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
                InputFeed::FingerDown(fingerId(), Screen::FromWindow({event.tfinger.x, event.tfinger.y}));
            break;
        case SDL_FINGERMOTION:
            InputFeed::FingerMove(fingerId(), Screen::FromWindow({event.tfinger.x, event.tfinger.y}));
            break;
        case SDL_FINGERUP: InputFeed::FingerUp(fingerId()); break;
    }
}

void Devices::OnPad(const SDL_Event& event) {
    switch (event.type) {
        // Here `which` is a device index, but on removal it is an instance id, hence the lookup
        // below. A pad sends button and axis events only while open.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            // A removed pad reports no releases, so its state is cleared here. Otherwise the next
            // axis event would send the old value of the other axis along.
            stick_ = {0, 0};
            InputFeed::ReleaseAll();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            InputFeed::Set(ButtonOf(event.cbutton.button), event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // Sticks run from just under -1 (-32768 / 32767) to 1, with y positive downwards.
            // Triggers run from 0 to 1.
            const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = value;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = value;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
                InputFeed::Set(PadButton::LT, value > TriggerThreshold);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                InputFeed::Set(PadButton::RT, value > TriggerThreshold);
            InputFeed::SetStick(stick_);
            break;
        }
    }
}
