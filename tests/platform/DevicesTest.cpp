/*
 * Feeds SDL with virtual gamepads and pushed mouse events, and checks what Input reports after
 * Devices has polled them. The mouse tests set the static Screen size and height limit first,
 * since a click's place depends on the window, on the rendered picture and on the y axis, which
 * points down in SDL and up in Input.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/input/Devices.h"
#include "platform/input/Input.h"
#include "support/Frames.h"

namespace {

// Polling hands over what SDL has queued, and the frame after it makes that visible through Input.
void Pump(Devices& devices, Vec2 window = {1280, 720}) {
    devices.Poll(window);
    RunFrames();
}

}  // namespace

TEST(Devices, AGamepadPluggedInAgainKeepsWorking) {
    // Without this hint SDL drops joystick events while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Devices devices;
    for (int round = 0; round < 2; ++round) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        // SDL finds a joystick by its instance id only once it is open, so Devices must notice and
        // open the pad first.
        Pump(devices);
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_TRUE(pad);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
        Pump(devices);
        EXPECT_FLOAT_EQ(Input::Axis("JHorizontal"), 1);
        EXPECT_TRUE(Input::ButtonWentDown("Pause"));

        SDL_JoystickDetachVirtual(index);
        Pump(devices);
        // No release was sent for the stick or the button; the loss of the pad has to let go of
        // both.
        EXPECT_EQ(Input::Axis("JHorizontal"), 0);
        EXPECT_FALSE(Input::IsHeld(PadButton::Start));
    }
}

TEST(Devices, AClickInALargeWindowLandsOnTheRenderedPixel) {
    Devices devices;
    Screen::SetDeviceSize({2560, 1440});
    Screen::LimitHeight(720);
    // The window is twice the size of the picture, so (200, 40) becomes (100, 20) from the top,
    // which is 700 from the bottom of 720.
    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 40}};
    SDL_PushEvent(&click);
    Pump(devices, {2560, 1440});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_LT(Length(Input::Touches()[0].Position - Vec2(100, 700)), 0.5f);
}

TEST(Devices, AClickInATallWindowLandsOnTheLetterboxedPicture) {
    Devices devices;
    // The test before leaves its mouse button pressed, which would count as a second touch here.
    InputFeed::ReleaseAll();
    Pump(devices);
    Screen::SetDeviceSize({720, 1280});
    Screen::LimitHeight(720);
    // The landscape picture of 720 by 540 stands in the middle, between bars of 370 pixels.
    EXPECT_EQ(Screen::Size(), Vec2(720, 540));
    // A point's y is 540 - (Y - 370): 372 gives 538 and 900 gives 10. A click in the upper bar is
    // not clamped, so 100 gives 810, above the picture.
    const struct {
        int X, Y;
        Vec2 Point;
    } clicks[] = {{360, 640, {360, 270}}, {10, 372, {10, 538}}, {700, 900, {700, 10}}, {360, 100, {360, 810}}};
    for (const auto& click : clicks) {
        SDL_Event down{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = click.X, .y = click.Y}};
        SDL_Event up{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = click.X, .y = click.Y}};
        SDL_PushEvent(&down);
        Pump(devices, {720, 1280});
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_LT(Length(Input::Touches()[0].Position - click.Point), 1)
            << click.X << ", " << click.Y << " landed at " << Input::Touches()[0].Position.x << ", "
            << Input::Touches()[0].Position.y;
        // Each click is let go before the next, so that there is one touch at a time.
        SDL_PushEvent(&up);
        Pump(devices, {720, 1280});
    }
    // Screen is static, so later tests would inherit the tall window.
    Screen::LimitHeight(0);
    Screen::SetDeviceSize({1280, 720});
}
