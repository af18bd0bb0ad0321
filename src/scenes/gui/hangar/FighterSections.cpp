// The two sections that leave the stage to the fighter.

#include "platform/widgets/Tween.h"
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/hangar/HangarScreens.h"
#include "ui/common/GUISectionButton.h"
#include "ui/hangar/WidgetBuyFighter.h"
#include "ui/hangar/WidgetFreeHangarCam.h"

using namespace Theme;

namespace {

/// Paper that is shot up from a bottom corner and flutters down, each time it is switched on.
Object& AddConfetti(Widget& stage, Vec2 corner) {
    constexpr int Pieces = 40;
    constexpr float Seconds = 4, Drag = 2.2f, Fall = 130;
    const Color colors[] = {Amber, Cyan, Text, Red, Green};
    // The group has no size: it is just a point in the corner from which the pieces are placed.
    Widget& cannon = AddGroup(stage, "Confetti", {corner, {0, 0}, {0, 0}});
    for (int i = 0; i < Pieces; ++i) {
        // Irrational steps scatter the pieces evenly, with no draw from the game's random source.
        const float aim = Repeat(static_cast<float>(i) * 0.618f, 1), force = Repeat(static_cast<float>(i) * 0.414f, 1);
        // Aim picks an angle between 42 and 86 degrees, force a distance between 420 and 980.
        // Piece 0 has 0 for both and flies lowest and shortest; piece 1 has 0.618 and 0.414, which
        // gives about 69 degrees and 652.
        const float angle = Lerp(42.0f, 86.0f, aim) * DegToRad;
        // `1 - 2 * corner.x` is 1 at the left corner and -1 at the right one, so both cannons
        // shoot inwards. A corner in the middle, x = 0.5, would lose all sideways flight.
        const Vec2 reach = Vec2(std::cos(angle) * (1 - 2 * corner.x), std::sin(angle)) * Lerp(420.0f, 980.0f, force);
        Sprite& piece =
            AddSprite(cannon, "Piece", "solid", Placement::Free({0, 0}, {14, 8}), colors[i % std::size(colors)]);
        // The curve runs from 0 to `Seconds` over the tween's length, so `t` is in seconds. The
        // tween sits on the object of the very sprite that it captures by reference.
        piece.GetObject().Add<Tween>(
            Seconds, Curve::Linear({{0, 0}, {1, Seconds}}), [&piece, reach, aim, force](float t) {
                // Drag uses up the shot quickly: after one second a piece has covered 1 -
                // exp(-2.2), about 89 percent of `reach`. From then on the steady fall of 130 a
                // second prevails, with a sway of 14 to either side.
                const Vec2 at = reach * (1 - std::exp(-Drag * t)) + Vec2(14 * std::sin(4 * t + 9 * aim), -Fall * t);
                piece.GetTransform().SetLocalPosition({at, 0});
                // Each piece starts at its own angle and turns by at most half a turn a second,
                // one way or the other depending on `force`.
                piece.GetTransform().SetLocalEuler({0, 0, 360 * (aim + t * (force - 0.5f))});
                // The height swings between 2 and 9, which looks like a flat piece of paper
                // tumbling.
                piece.SetSize({14, 2 + 7 * std::abs(std::sin(7 * t + 9 * force))});
                // Full until the third second, then fading to nothing by the fourth.
                piece.Alpha = Clamp01(Seconds - t);
            });
    }
    return cannon.GetObject();
}

void AddBuyFighter(GuiScene& gui) {
    auto& screen = gui.AddSection<WidgetBuyFighter>("Buy Fighter", SECTION::BuyFighter, SECTION::Home);
    Widget& main = AddMainContainer(screen);
    AddSprite(main, "Top Shade", "fade_down", Placement::Row(0, 260), Faded(Night, 0.9f));
    AddSprite(main, "Bottom Shade", "fade_up", Placement::BottomRow(0, 180), Faded(Night, 0.85f));
    // The braces evaluate from left to right, so the rays are made first. All three effects
    // precede the texts and the button and therefore lie behind them.
    screen.startEffects = {AddRays(main, {Spot::Top, {0, 110}, Vec2(440)}).GetObject(),
                           AddConfetti(main, Spot::BottomLeft), AddConfetti(main, Spot::BottomRight)};

    Outlined(AddLabel(main, "Caption", "%hangar_new_fighter%", TextStyle::Heading, Placement::Row(28, 40),
                      Align::Center, Amber));
    screen.lblMainText = Outlined(AddLabel(main, "New Fighter Name", "", TextStyle::Display, Placement::Row(66, 90)));
    AddDivider(main, {Spot::Top, {0, -162}, {560, 2}}, Amber);

    auto& back = AddButton(main, "Btn Continue", "%hangar_continue%", ButtonStyle::Primary,
                           {Spot::Bottom, {0, 32}, {320, ButtonHeight}}, {});
    // The initialiser in the capture runs once, here, and adds the `GUISectionButton`; a click
    // only uses the reference kept.
    back.Clicked += [&way = back.GetObject().Add<GUISectionButton>()] { way.GoToCorrespondingSection(); };
    BindKeys(back, Key::Enter, PadButton::A);
    screen.btnBack = back;
}

void AddFreeCamera(GuiScene& gui) {
    auto& screen = gui.AddSection<WidgetFreeHangarCam>("Free Hangar Cam", SECTION::FreeHangarCam, SECTION::Home);
    // Only the two edge containers hold anything, so the middle of the screen stays free for the
    // view of the fighter.
    AddBackButton(AddLeftContainer(screen, 128), {Spot::TopLeft, {Margin, -Margin}, {88, Touch}});
    Sprite& band = AddSprite(AddBottomContainer(screen, 80), "Band", "fade_sides",
                             {Spot::Bottom, {0, Margin}, {900, 48}}, Faded(Night, 0.8f));
    AddLabel(band, "Hint", "%hangar_look_hint%", TextStyle::Caption, Placement::Fill(120, 0, 120, 0), Align::Center,
             Text);
    // Swaps the side containers, so the back button moves to the right in right-to-left languages.
    gui.Mirror(screen);
}

}  // namespace

void AddFighterSections(GuiScene& gui) {
    AddBuyFighter(gui);
    AddFreeCamera(gui);
}
