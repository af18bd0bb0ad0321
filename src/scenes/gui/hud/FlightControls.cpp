/*
 * Builds the controls the player flies with: a look pad and a joystick for steering, round weapon
 * and manoeuvre buttons, and camera and pause in the corner. AddSteeringPads hands both pads to
 * InputControls. AddFlightButtons builds the rest from the ButtonPlan table and stores slots,
 * counts and waiting shades in the strike screen. Weapons and boost act through a GUIUseMissile on
 * the button and work while held, whereas roll, camera and pause call the screen directly.
 */
#include "combat/InputControls.h"
#include "platform/widgets/Shortcut.h"
#include "scenes/gui/hud/HudParts.h"
#include "ui/common/GUISlot.h"
#include "ui/hud/touch/GUILookTouchPad.h"
#include "ui/hud/touch/GUIMoveTouchPad.h"
#include "ui/hud/touch/GUIUseMissile.h"

using namespace Theme;

namespace {

using Slot = GUIUseMissile::Slot;

constexpr float StickRadius = 72;

struct ButtonPlan {
    const char* Name;
    Vec2 Center;  ///< from the bottom right corner
    float Size;
    Color Rim;
    Key BoundKey;
    PadButton BoundButton;
};

// They fan out from the gun, under the right thumb.
const ButtonPlan Gun{"Btn Gun", {-86, 86}, 136, Amber, Key::Space, PadButton::RT};
// Centres must be further apart than half the two sizes together. From the gun this one is about
// 138 away, and 68 + 58 = 126, which leaves 12 between the rims. Check the neighbours the same way
// when moving or resizing a button.
const ButtonPlan Missile{"Btn Missile", {-224, 74}, 116, Amber, Key::F, PadButton::A};
const ButtonPlan Special{"Btn Special", {-182, 196}, 100, Amber, Key::R, PadButton::B};
const ButtonPlan Flares{"Btn Flares", {-66, 220}, 88, Cyan, Key::C, PadButton::LB};
const ButtonPlan Support{"Btn Support", {-66, 328}, 88, Cyan, Key::G, PadButton::Y};
const ButtonPlan Boost{"Btn Boost", {-338, 58}, 84, Cyan, Key::Shift, PadButton::LT};
const ButtonPlan Roll{"Btn Roll", {-300, 176}, 76, Cyan, Key::Q, PadButton::X};

Button& AddRoundButton(Parent parent, const ButtonPlan& plan) {
    Button& button = AddPlaced<Button>(parent, plan.Name, Around(Spot::BottomRight, Vec2(plan.Size), plan.Center));
    button.SpriteName = "hud_button";
    button.Silent = true;
    button.PressedScale = 0.92f;
    AddSprite(button, "Rim", "hud_button_rim", Placement::Fill(), plan.Rim);
    return button;
}

/// The shade over a button that has to wait.
Sprite& AddWait(Button& button) {
    Sprite& shade = AddSprite(button, "Wait", "hud_button_wait", Placement::Fill());
    shade.FillDirection = Sprite::Filling::Clockwise;
    // Empty at first, so a new button looks ready.
    shade.FillAmount = 0;
    // Mirrored, so that the shade is wiped away clockwise.
    shade.GetTransform().SetLocalScale({-1, 1, 1});
    return shade;
}

void MakeHoldButton(Button& button, const ButtonPlan& plan, Slot slotNo) {
    button.GetObject().Add<GUIUseMissile>(slotNo);
    BindKeys(button, plan.BoundKey, plan.BoundButton, Spot::Top);
    // BindKeys has to come first, since the Shortcut fetched here is the one it puts on the
    // button. WhileHeld makes a key act like a finger resting on the button.
    button.GetComponent<Shortcut>()->WhileHeld = true;
}

// The shade is returned through `fill`, so the caller names the screen's handle that receives it.
GUISlot& AddWeaponButton(Parent parent, const ButtonPlan& plan, Slot slotNo, Handle<Sprite>& fill) {
    Button& button = AddRoundButton(parent, plan);
    GUISlot& slot = AddSlot(button);
    // Given as fractions of the button, so that one layout suits each size: on the 136 gun the
    // icon is about 106 wide.
    Placement({0.11f}, {0.33f}, {0.89f}, {0.85f}).Apply(*slot.icnMain);
    Placement({0.2f}, {0.08f}, {0.8f}, {0.36f}).Apply(Outlined(*slot.lblAmount));
    // The gun and the missile get 22. The special button is not larger than itself, so it gets 18
    // like the two smaller ones.
    slot.lblAmount->FontSize = plan.Size > Special.Size ? 22 : 18;
    fill = AddWait(button);
    MakeHoldButton(button, plan, slotNo);
    // The shade was added after the label and would darken the amount while the weapon waits.
    slot.lblAmount->GetObject().BringToFront();
    return slot;
}

Button& AddSymbolButton(Parent parent, const ButtonPlan& plan, const char* icon) {
    Button& button = AddRoundButton(parent, plan);
    AddIcon(button, "Symbol", icon, Placement::Fill(plan.Size * 0.22f), Text);
    return button;
}

void AddManoeuvreButtons(Widget& right, WidgetStrike& screen) {
    // Boost and roll get a group of their own, so the screen can handle both through LeftButtons.
    Widget& group = AddGroup(right, "Left Buttons");
    screen.LeftButtons = group.GetTransform();
    MakeHoldButton(AddSymbolButton(group, Boost, "icon_boost"), Boost, Slot::Boost);

    Button& roll = AddSymbolButton(group, Roll, "icon_roll");
    screen.fillManouver = AddWait(roll);
    BindKeys(roll, Roll.BoundKey, Roll.BoundButton, Spot::Top);
    // A missile does not wait for the finger to lift.
    roll.Pressed += [&screen](bool down) {
        // Pressed also reports the release, which must not start a second roll.
        if (down) screen.btnManouver_Clicked();
    };
}

void AddCornerButtons(Widget& right, WidgetStrike& screen) {
    const auto place = [](float left) {
        return Placement(Spot::TopRight, {-HudMargin - left, -HudMargin}, Vec2(Theme::Touch));
    };
    Button& camera = AddIconButton(
        right, "Btn Camera", "icon_camera", place(0), [&screen] { screen.btnCam_Clicked(); }, ButtonStyle::Quiet);
    BindKeys(camera, Key::V, PadButton::RB, Spot::Bottom);
    screen.btnPause = AddIconButton(
        right, "Btn Pause", "icon_pause", place(Theme::Touch + 12), [&screen] { screen.btnPaused_Clicked(); },
        ButtonStyle::Quiet);
    // The back key pauses by itself.
    AddKeyHint(*screen.btnPause, Key::Escape, PadButton::Start, Spot::Bottom);
}

}  // namespace

void AddSteeringPads(Widget& layer, InputControls& controls) {
    Widget& area = AddGroup(layer, "Look Pad");
    area.Touchable = true;
    auto& look = area.GetObject().Add<GUILookTouchPad>();
    look.Sensitivity = 1;
    // A slow drag aims finely and a moderate one is full stick. A swipe overfills the axes, and the turn goes on
    // while they drain, so a wide turn needs neither a long thumb nor a large desk.
    look.curve = Curve::Linear({{0, 0}, {1, 0.3f}, {2.5f, 1}, {25, 7}});
    look.Smoothing = 12;
    controls.LookTouch = look;

    // Centred at 170, 160 with a size of 320, so it takes touches well outside the drawn base of
    // 200. It is added after the look pad, to lie above it where the two meet.
    Widget& pad = AddGroup(layer, "Joystick", Around(Spot::BottomLeft, Vec2(320), {170, 160}));
    pad.Touchable = true;
    AddSprite(pad, "Base", "hud_stick_base", Placement::Free({0, 0}, Vec2(200)));
    auto& stick = pad.GetObject().Add<GUIMoveTouchPad>();
    stick.JoyStick = AddSprite(pad, "Knob", "hud_stick_knob", Placement::Free({0, 0}, Vec2(88))).GetTransform();
    // The reach is given as a child placed 72 to the right of the centre, so it scales with the
    // pad. At full reach the knob's edge is at 72 + 44 = 116, which is 16 beyond the base.
    stick.Limit = pad.GetObject().AddChild("Limit", WorldRight * StickRadius).GetTransform();
    // Nothing happens within 0.08 of the centre, and small tilts are softened: 0.29 gives 0.175
    // and 0.5 gives 0.35, while full tilt still gives 1. The negative half mirrors this, so both
    // directions feel alike.
    stick.Distribution = Curve::Linear({{-1, -1}, {-0.5f, -0.35f}, {-0.08f, 0}, {0.08f, 0}, {0.5f, 0.35f}, {1, 1}});
    stick.Sharpness = 18;
    controls.JoyTouch = stick;
}

Label& AddFlightButtons(Widget& right, WidgetStrike& screen) {
    AddCornerButtons(right, screen);
    AddManoeuvreButtons(right, screen);
    screen.Slot1 = AddWeaponButton(right, Gun, Slot::Gun, screen.fillTurret);
    screen.Slot3 = AddWeaponButton(right, Special, Slot::Special, screen.fillSec);

    GUISlot& flares = AddWeaponButton(right, Flares, Slot::Flares, screen.fillAntiMissile);
    flares.icnMain->SpriteName = "Missile 16";
    screen.lblAntiMissileCnt = flares.lblAmount;
    // These two children are created without any widget, so they draw nothing themselves.
    screen.btnAnimissileEndless = flares.GetObject().AddChild("Endless Extra");
    screen.btnAnimissileOnline = flares.GetObject().AddChild("Online Extra");

    screen.SlotSupport = AddWeaponButton(right, Support, Slot::Support, screen.fillSupport);
    screen.SlotSupport->icnMain->SpriteName = "Missile 17";
    screen.lblSupportCnt = screen.SlotSupport->lblAmount;

    screen.Slot2 = AddWeaponButton(right, Missile, Slot::Missile, screen.fillPrim);
    // Reads Slot2 back, so it must follow the line that sets it.
    AddMissileHint(*screen.Slot2->GetComponent<Widget>(), screen);

    // The centre is at -186, 274, so the text starts at 262, 16 above the button's top at 246. The
    // shift of -4 puts its right end at -116, which is 6 clear of the flares and support buttons.
    const Placement overSpecial =
        Around(Spot::BottomRight, {140, 24}, Special.Center + Vec2(-4, Special.Size / 2 + 28));
    Label& ready =
        AddLabel(right, "Salvo Ready", "%hud_salvo_ready%", TextStyle::Small, overSpecial, Align::Center, Amber);
    ready.OutlineWidth = 3;
    ready.OutlineColor = Night;
    // The label is returned instead of being stored in the screen, so the caller decides when it
    // shows.
    return ready;
}
