/*
 * Builds the moving pictures that teach the player to steer and to fire. Apart from the pulsing
 * arrows on the keys, motion goes through Loop, which runs a phase from 0 to 1 again and again and
 * lets a pose function turn it into position, angle, scale or alpha. AddSteeringHint gives
 * SteeringHint one group for each way of steering; AddMissileHint adds two effects to a button and
 * hands them to the screen.
 */
#include "platform/widgets/Tween.h"
#include "scenes/gui/hud/HudParts.h"
#include "ui/hud/SteeringHint.h"

using namespace Theme;

namespace {

constexpr float GestureSeconds = 3.2f;

void Loop(Widget& widget, float seconds, std::function<void(Transform&, float)> pose) {
    // The pose is copied, since the argument is gone after this call; the widget is held by
    // reference, as the tween lives on its object. A pose should look the same at 0 and 1, or the
    // repeat shows as a jump.
    const auto apply = [&widget, pose](float phase) { pose(widget.GetTransform(), phase); };
    widget.GetObject().Add<Tween>(seconds, Curve::Linear({{0, 0}, {1, 1}}), apply, true);
}

/// Moves a picture from side to side, and then up and down.
void Sweep(Widget& picture, Vec2 reach) {
    Loop(picture, GestureSeconds, [reach](Transform& transform, float phase) {
        const Vec2 axis = phase < 0.5f ? Vec2(1, 0) : Vec2(0, 1);
        // Each half of the phase holds a full sine. With a reach of 56 by 30, x is 56 at phase
        // 0.125 and -56 at 0.375, and y is 30 at 0.625. At 0.5 the sine is 0, so the axis changes
        // without a jump. The position is overwritten, so place the picture at its group's centre.
        transform.SetLocalPosition({axis * reach * std::sin(phase * 4 * Pi), 0});
    });
}

void AddCaption(Parent parent, const char* text, Vec2 position, float width = 440) {
    Outlined(AddLabel(parent, "Caption", text, TextStyle::Value, Placement::Free(position, {width, 34})));
}

Object& AddGesture(Widget& hint, const char* name, const char* sprite, const char* caption) {
    Widget& group = AddGroup(hint, name);
    AddSprite(group, "Directions", "hint_cross", Placement::Free({0, 0}, {240, 200}), Amber);
    Sweep(AddSprite(group, "Picture", sprite, Placement::Free({0, 0}, {98, 112})), {56, 30});
    AddCaption(group, caption, {0, -124});
    return group.GetObject();
}

Object& AddStick(Widget& hint) {
    Widget& group = AddGroup(hint, "Stick");
    AddSprite(group, "Base", "hud_stick_base", Placement::Free({0, 0}, Vec2(170)));
    Sweep(AddSprite(group, "Knob", "hud_stick_knob", Placement::Free({0, 0}, Vec2(76))), Vec2(48));
    AddCaption(group, "%hud_hint_stick%", {0, -112});
    return group.GetObject();
}

/// A hand on the joystick itself.
Object& AddJoystickHand(Widget& layer) {
    Widget& group = AddGroup(layer, "On Joystick", Around(Spot::BottomLeft, Vec2(0), {182, 124}));
    Sweep(AddSprite(group, "Hand", "hint_hand", Placement::Free({0, 0}, {98, 112})), Vec2(60));
    // The caption is centred 182 - 12 = 170 from the left edge. At 310 wide it starts at 15; the
    // default 440 would start at -50, outside the layer.
    AddCaption(group, "%hud_hint_stick%", {-12, 166}, 310);
    return group.GetObject();
}

Object& AddTilt(Widget& hint) {
    Widget& group = AddGroup(hint, "Tilt");
    Sprite& phone = AddSprite(group, "Phone", "hint_phone", Placement::Free({0, 0}, {176, 96}));
    Loop(phone, GestureSeconds, [](Transform& transform, float phase) {
        const float swing = std::sin(phase * 4 * Pi);
        transform.SetLocalEuler(phase < 0.5f ? Vec3(0, 0, 22 * swing) : Vec3(50 * swing, 0, 0));
    });
    AddCaption(group, "%hud_hint_tilt%", {0, -104});
    return group.GetObject();
}

Object& AddKeys(Widget& hint) {
    struct Cap {
        const char *Arrow, *Letter, *Caption;
        Vec2 Position, CaptionOffset;
    };
    // Keys of 64 stand 66 apart. Caption offsets count from the key's own centre: for A, half a
    // key is 32 and half a caption 44, so 78 leaves 2 between them.
    const Cap caps[] = {{"icon_up", "W", "%hud_hint_dive%", {0, 34}, {0, 52}},
                        {"icon_left", "A", "%hud_hint_turn%", {-66, -32}, {-78, 0}},
                        {"icon_down", "S", "%hud_hint_climb%", {0, -32}, {0, -52}},
                        {"icon_right", "D", "%hud_hint_turn%", {66, -32}, {78, 0}}};
    Widget& group = AddGroup(hint, "Keys");
    for (const Cap& cap : caps) {
        Sprite& key = AddSprite(group, "Key", "hint_key", Placement::Free(cap.Position, Vec2(64)));
        AddPulse(AddIcon(key, "Arrow", cap.Arrow, Placement::Free({6, -3}, Vec2(28)), Night), 1.2f, 0.5f);
        AddLabel(key, "Letter", cap.Letter, TextStyle::Small, Placement::Free({-13, 14}, Vec2(24)), Align::Center,
                 Night);
        AddCaption(key, cap.Caption, cap.CaptionOffset, 88);
    }
    return group.GetObject();
}

}  // namespace

void AddSteeringHint(Widget& layer, WidgetStrike& screen) {
    Widget& all = AddGroup(layer, "Steering Hint");
    screen.tutHand = all.GetObject();
    // To the left of the fighter, so that the player sees what the controls do to it.
    Widget& place = AddGroup(all, "Place", Around({0.2f, 0.38f}, Vec2(0)));
    auto& hint = all.GetObject().Add<SteeringHint>();
    hint.Finger = AddGesture(place, "Finger", "hint_hand", "%hud_hint_drag%");
    hint.Mouse = AddGesture(place, "Mouse", "hint_mouse", "%hud_hint_mouse%");
    // The other five share one place and would overlap if shown together; this one is measured
    // from the layer's corner.
    hint.Joystick = AddJoystickHand(all);
    hint.Tilt = AddTilt(place);
    hint.Keys = AddKeys(place);
    hint.Stick = AddStick(place);
}

void AddMissileHint(Widget& button, WidgetStrike& screen) {
    // The button's size is read once, so it has to be final before this call.
    Sprite& ripple = AddSprite(button, "Missile Ripple", "ring", Placement::Free({0, 0}, button.Size()), Amber);
    Loop(ripple, 0.9f, [&ripple](Transform& transform, float phase) {
        transform.SetLocalScale(Vec3(1 + 0.55f * phase));
        // At phase 1 the ring is 1.55 times as large but fully transparent, so its jump back to
        // size 1 is not seen.
        ripple.Alpha = 1 - phase * phase;
    });

    // It points through the gap between the roll and the boost.
    Widget& callout = AddGroup(button, "Missile Hint", Placement::Free({0, 0}, {0, 0}));
    Sprite& arrow = AddSprite(callout, "Arrow", "hud_arrow", Placement::Free({-66, 44}, Vec2(44)), Amber);
    arrow.GetTransform().SetLocalEuler({0, 0, -112});
    Sprite& plate = AddPanel(callout, "Plate", Placement::Free({-226, 66}, {210, 48}), PanelStyle::Selected);
    AddLabel(plate, "Text", "%hud_hint_fire%", TextStyle::Value, Placement::Fill(12, 4, 12, 4));
    Loop(callout, 0.9f, [](Transform& transform, float phase) {
        transform.SetLocalPosition(Vec3(-6, 2, 0) * std::sin(phase * 2 * Pi));
    });
    // The ripple and the callout were added later and would cover the key hint. The button must
    // already have a child of that name.
    button.GetObject().Find("Key Hint")->BringToFront();
    screen.tutMissileEffects = {ripple.GetObject(), callout.GetObject()};
}
