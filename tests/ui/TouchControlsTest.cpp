/*
 * Drives the running game with made-up fingers, keys and pad buttons, then reads what came of them
 * in InputControls, the on-screen pads, the ammunition count and the hangar camera. Input that is
 * fed in is followed by frames before its effect is checked. The flight tests choose a control
 * method and start a mission through FlyWith; the others build a lone pad by hand or boot to the
 * hangar.
 */
#include <gtest/gtest.h>

#include "combat/InputControls.h"
#include "game/hangar/HangarCamera.h"
#include "game/hangar/HangarManager.h"
#include "platform/input/Input.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Canvas.h"
#include "support/Frames.h"
#include "support/Mission.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/common/IncomingMessage.h"
#include "ui/hud/WidgetStrike.h"
#include "ui/hud/touch/GUILookTouchPad.h"
#include "ui/hud/touch/GUIMoveTouchPadDy.h"

namespace {

using Method = InputControls::INPUT_METHOD;

void FlyWith(Method method) {
    Settings::SetInt("InputMethod", static_cast<int>(method));
    StartMission({.EmptySky = true});
    RunSeconds(1);
}

Vec2 CenterOf(const char* name) {
    return WidgetStrike::Me->GetObject().Find(name)->Get<Widget>()->ScreenRect().Center();
}

// Moves before each frame, so the first position sent is already one step from the start: 40 steps
// of {5, 0} from x = 300 send 305 up to 500. The finger must be down already and is still down
// afterwards.
void Slide(int finger, Vec2 from, Vec2 perFrame, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        InputFeed::FingerMove(finger, from += perFrame);
        RunFrames();
    }
}

TEST(TouchControls, TheLookPadFollowsItsOwnFingerWhileAnotherFires) {
    FlyWith(Method::TouchLook);
    const Vec2 start{300, 300};
    InputFeed::FingerDown(1, start);
    InputFeed::FingerDown(2, CenterOf("Btn Gun"));
    RunFrames();
    Slide(1, start, {5, 0}, 40);
    EXPECT_TRUE(InputControls::TurretButtonDown);
    EXPECT_LT(InputControls::RollAmount, -0.8f);
    // The drag has no vertical part, so the pitch has to be exactly zero, not just small.
    EXPECT_EQ(InputControls::PitchAmount, 0);

    InputFeed::FingerUp(1);
    RunFrames();
    EXPECT_EQ(InputControls::Me->LookTouch->AxisX, 0);
    EXPECT_TRUE(InputControls::TurretButtonDown);
}

TEST(TouchControls, TheJoysticksKnobStaysOnTheRimAndItsAxesGlideBack) {
    FlyWith(Method::Joystick);
    const GUIMoveTouchPad& stick = *InputControls::Me->JoyTouch;
    InputFeed::FingerDown(1, CenterOf("Joystick"));
    RunFrames();
    Slide(1, CenterOf("Joystick"), {0, 10}, 30);
    // The finger has gone 300 away, but the knob may go no further than the rim, whose radius is
    // the x of Limit.
    EXPECT_NEAR(stick.JoyStick->LocalPosition().y, stick.Limit->LocalPosition().x, 0.1f);
    EXPECT_LT(InputControls::PitchAmount, -0.8f);

    InputFeed::FingerUp(1);
    RunFrames();
    EXPECT_NEAR(Length(stick.JoyStick->LocalPosition()), 0, 0.1f);
    // One frame after release the knob is home while the axis is still on its way, so a value
    // strictly between rest and full is expected.
    EXPECT_TRUE(stick.AxisY > 0.3f && stick.AxisY < 0.9f) << stick.AxisY;
}

TEST(TouchControls, AJumpingJoystickCentresUnderTheFinger) {
    GameManager::GameMode = GameMODE::Strike;
    Object& root = Object::Create("Pad");
    // Inactive while its parts are put together, so that the pad is switched on with its fields
    // already filled in.
    root.SetActive(false);
    root.Add<Canvas>().Touchable = true;
    auto& stick = root.Add<GUIMoveTouchPadDy>();
    stick.Background = AddWidget(root, "Base");
    stick.JoyStick = root.AddChild("Knob").GetTransform();
    stick.Limit = root.AddChild("Limit", {100, 0, 0}).GetTransform();
    stick.Distribution = Curve::Linear({{-1, -1}, {1, 1}});
    stick.Sharpness = 60;
    root.SetActive(true);

    InputFeed::FingerDown(1, {100, 100});
    RunFrames();
    Slide(1, {100, 100}, {10, 0}, 5);
    // Five steps of 10 put the finger 50 from where it landed; the limit is 100 and the curve is
    // linear, hence 0.5.
    EXPECT_NEAR(stick.AxisX, 0.5f, 0.01f);
    // The base stays where the finger landed, at 100, 100, and does not follow it to 150.
    EXPECT_EQ(Canvas::ToScreen(stick.Background->GetTransform().Position()), Vec2(100));
    InputFeed::FingerUp(1);
    RunSeconds(0.25);
    EXPECT_NEAR(stick.Background->Alpha, 0.5f, 0.05f);
}

TEST(TouchControls, EachKeyAndPadButtonHoldsItsOwnFlag) {
    FlyWith(Method::GamePad);
    const auto flags = [] {
        using In = InputControls;
        // The order must match the order of the controls given to `check`, which expects the nth
        // control to raise the nth flag alone. The brake is an amount, so it is compared with
        // zero.
        return std::vector<bool>{In::TurretButtonDown, In::PrimMissleButtonDown, In::SecMissleButtonDown,
                                 In::AntiMissile,      In::CallSupport,          In::UserAccBrake > 0};
    };
    // Keys and pad buttons need separate calls, because the braced list can hold only one type.
    const auto check = [&](auto... controls) {
        size_t index = 0;
        for (const auto control : {controls...}) {
            std::vector<bool> only(sizeof...(controls));
            only[index++] = true;
            InputFeed::Set(control, true);
            RunFrames(2);
            EXPECT_EQ(flags(), only) << NameOf(control);
            // No frame runs here, so the release and the next press arrive together; the old flag
            // must be gone once that press is checked.
            InputFeed::Set(control, false);
        }
    };
    check(Key::Space, Key::F, Key::R, Key::C, Key::G, Key::Shift);
    check(PadButton::RT, PadButton::A, PadButton::B, PadButton::LB, PadButton::Y, PadButton::LT);
}

TEST(TouchControls, ClosingAMessageFiresNothingButAHeldTriggerTakesOver) {
    FlyWith(Method::GamePad);
    const int missiles = AmmoOf(Player::Slot2UID);
    IncomingMessage::ShowMessage(0, "Hello");
    InputFeed::Set(PadButton::RT, true);
    InputFeed::Set(PadButton::A, true);
    RunFrames(5);
    EXPECT_FALSE(InputControls::TurretButtonDown);
    InputFeed::Set(PadButton::A, false);
    RunFrames(5);
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_TRUE(InputControls::TurretButtonDown);
    // A is also the button of the primary missile, so the press that closed the message must not
    // have launched one.
    EXPECT_EQ(AmmoOf(Player::Slot2UID), missiles);
}

TEST(TouchControls, InTheHangarADragTurnsTheCameraAndATapClearsTheScreen) {
    BootToHangar();
    // A reference, so that each reading in `turnDuring` gets the camera's present angle.
    const float& angle = HangarManager::Me->HangCamera->PromoAngle;
    const auto turnDuring = [&](const auto& gesture) {
        const float before = angle;
        gesture();
        return angle - before;
    };
    const Vec2 start{560, 380};
    InputFeed::FingerDown(1, start);
    RunFrames();
    EXPECT_GT(turnDuring([&] { Slide(1, start, {15, 0}, 5); }), 0.3f);
    InputFeed::FingerUp(1);
    EXPECT_GT(turnDuring([] { RunSeconds(1.5); }), 0.4f) << "it coasts";
    // The drag must not have counted as a tap, or the taps below would start from the wrong
    // section.
    ASSERT_TRUE(GUIManager::IsCurrent(SECTION::Home));

    InputFeed::FingerDown(1, start);
    InputFeed::FingerDown(2, start + 40.0f);
    // With a second finger down, even a longer drag of 160 must barely turn the camera.
    EXPECT_LT(turnDuring([&] { Slide(1, start, {8, 0}, 20); }), 0.1f);
    InputFeed::ReleaseAll();
    RunSeconds(1.5);

    // A touch that stays still for three frames is a tap: the first one clears the screen and the
    // second brings Home back.
    for (const SECTION next : {SECTION::FreeHangarCam, SECTION::Home}) {
        InputFeed::FingerDown(1, start);
        RunFrames(3);
        InputFeed::FingerUp(1);
        RunSeconds(1);
        EXPECT_TRUE(GUIManager::IsCurrent(next));
    }
}

}  // namespace
