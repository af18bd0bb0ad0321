/*
 * Adds moving ornaments to widgets. Each function creates the sprites it needs, attaches a
 * component that animates them, and hands it curves and amounts; after that the component does the
 * work. Sizes are measured once, at the call, so a button or widget should have its final size
 * before AddShine or AddSparkles is called.
 */
#include "platform/widgets/Tween.h"
#include "scenes/gui/kit/Kit.h"
#include "ui/common/GUIButtonShine.h"
#include "ui/common/GUIGoldShine.h"
#include "ui/common/GUIUpgradeIcon.h"
#include "ui/common/GUIWaiting.h"

GUIWaiting& AddSpinner(Parent parent, std::string name, const Placement& place, Color color) {
    constexpr float Spokes = 12;
    auto& spinner = AddIcon(parent, std::move(name), "spinner", place, color).GetObject().Add<GUIWaiting>();
    // Twelve steps of -30 degrees, one each twelfth of a second, make a full turn in one second.
    spinner.IntervalTime = 1 / Spokes;
    spinner.RotAmount = -360 / Spokes;
    return spinner;
}

void AddShine(Button& button) {
    // The window stays clear of the cut corners.
    Widget& window = AddGroup(button, "Shine", Placement::Fill(10, 4, 10, 2));
    window.ClipsChildren = true;
    const Vec2 size = button.Size();
    auto& shine = window.GetObject().Add<GUIButtonShine>();
    shine.ShineSprite =
        AddSprite(window, "Gleam", "shine", Placement::Free({0, 0}, Vec2(size.y)), Theme::Faded(White, 0.45f));
    // The sweep from -1 to 1 takes 0.7 seconds, and the rest of the 3.5 second loop is a pause.
    shine.Curve = Curve::Linear({{0, -1}, {0.7f, 1}, {3.5f, 1}}).Looping();
    // Far enough to hide the gleam at both ends: on a 200 by 64 button this is 164, while a gleam
    // 64 wide has left the button once its centre is 132 from the middle.
    shine.Amount = size.x / 2 + size.y;
}

Widget& AddRays(Parent parent, const Placement& place, Color color) {
    Widget& rays = AddGroup(parent, "Rays", place);
    AddIcon(rays, "Glow", "glow", Placement::Fill(), Theme::Faded(color, 0.5f));
    auto& splashes = rays.GetObject().Add<GUIUpgradeIcon>();
    splashes.Splash1 = AddIcon(rays, "Splash 1", "rays", Placement::Fill(), color);
    splashes.Splash2 = AddIcon(rays, "Splash 2", "rays", Placement::Fill(), color);
    // Turned by 15 degrees so that the two equal pictures do not cover each other.
    splashes.Splash2->GetTransform().SetLocalEuler({0, 0, 15});
    splashes.Curve = Curve::Smooth({{0, 0.25f}, {2, 1}, {4, 0.25f}}).Looping();
    splashes.AlphaMultiplayer = 0.55f;
    return rays;
}

void AddSparkles(Widget& over) {
    constexpr float Period = 2.6f, Flash = 0.35f;
    auto& shine = over.GetObject().Add<GUIGoldShine>();
    const float size = Clamp(over.Size().y * 0.4f, 14.0f, 40.0f);
    float peak = 0.4f;
    for (const Vec2 spot : {Vec2(0.15f, 0.85f), Vec2(0.9f, 0.6f), Vec2(0.35f, 0.1f)}) {
        shine.GoldShines.push_back(AddIcon(over, "Sparkle", "sparkle", {spot, {0, 0}, Vec2(size)}));
        // The peaks fall at 0.4, 1.2 and 2.0 seconds, and each flash lasts 0.35 to either side, so
        // one ends at 0.75 before the next begins at 0.85. A fourth would peak at 2.8, past the
        // period of 2.6, and put the curve's keys out of order.
        shine.ShineCurves.push_back(
            Curve::Smooth({{0, 0}, {peak - Flash, 0}, {peak, 1}, {peak + Flash, 0}, {Period, 0}}).Looping());
        peak += 0.8f;
    }
}

void AddPulse(Widget& widget, float seconds, float lowest) {
    const Curve breath = Curve::Smooth({{0, 1}, {0.5f, lowest}, {1, 1}});
    // The tween writes Alpha itself, so a value set elsewhere is overwritten while it runs. It
    // sits on the widget's own object, whose widget it refers to.
    widget.GetObject().Add<Tween>(
        seconds, breath, [&widget](float alpha) { widget.Alpha = alpha; }, true);
}
