#pragma once

#include "platform/core/Math.h"

union SDL_Event;

/// Reads the real keyboard, mouse, touch screen, gamepads and accelerometer into `InputFeed`.
class Devices {
public:
    Devices();
    ~Devices();
    Devices(const Devices&) = delete;

    /// Passes on all that has happened. `pointerArea` is the window's size in the units of its mouse events.
    /// False once the player has closed the window.
    bool Poll(Vec2 pointerArea);

private:
    void OnKey(const SDL_Event& event);
    void OnPointer(const SDL_Event& event, Vec2 pointerArea);
    void OnPad(const SDL_Event& event);

    Vec2 stick_{0};
};
