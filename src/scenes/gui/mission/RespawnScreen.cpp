/*
 * Builds the screen for the wait after being shot down: a title, the name of the watched pilot, a
 * countdown and a button to return. The paid and the free button share one place, and
 * WidgetWaiting4Spawn holds both, along with the timer, the price and the burning fuse.
 */
#include "scenes/gui/mission/MissionScreens.h"
#include "ui/mission/WidgetWaiting4Spawn.h"

void AddRespawnScreen(GuiScene& gui) {
    using namespace Theme;
    auto& screen = gui.AddSection<WidgetWaiting4Spawn>("Wait For Spawn", SECTION::Wait4Spawn);
    AddCinemaShades(screen, 240, 300);
    Widget& main = AddMainContainer(screen);

    Label& title = AddLabel(main, "Title", "%respawn_title%", TextStyle::Display, Placement::Row(28, 76, Margin),
                            Align::Center, Red);
    AddDivider(Outlined(title), {Spot::Bottom, {0, -2}, {620, 3}}, Red);
    Outlined(AddLabel(main, "Watching", "%respawn_watching%", TextStyle::Caption, Placement::Row(116, 28, Margin),
                      Align::Center, Text));
    screen.lblAirForce =
        Outlined(AddLabel(main, "Watched Pilot", "", TextStyle::Heading, Placement::Row(144, 40, Margin)));

    // The fuse burns in from both sides, and has gone behind the button when the time is up.
    Widget& base = AddGroup(main, "Countdown", {Spot::Bottom, {0, 88}, {0, 0}});
    Widget& fuse = AddGroup(base, "Fuse", Placement::Free({0, 0}, {0, 0}));
    // Narrows the whole fuse to 0.6 of its width, slider included: the track of 2200 shows as
    // 1320.
    fuse.GetTransform().SetLocalScale({0.6f, 1, 1});
    AddSprite(fuse, "Track", "fade_sides", Placement::Free({0, 0}, {2200, 2}), Line);
    // Starts without a width. Its placement is centred, so any width it is given spreads evenly to
    // both sides.
    screen.sprSlider = AddSprite(fuse, "Slider", "bar_fill", Placement::Free({0, 0}, {0, 8}), Amber);
    screen.sprSlider->Border = {6, 2, 6, 2};
    // Each second's number starts at five times this size.
    screen.lblRespawnTimer =
        Outlined(AddLabel(base, "Timer", "", TextStyle::Title, Placement::Free({0, 300}, {120, 48})));

    // Shared by both buttons, which also share Enter, so only one of them may be active at a time.
    const Placement place = Placement::Free({0, 0}, {420, 80});
    Button& paid = AddButton(base, "Btn Respawn Paid", "", ButtonStyle::Secondary, place,
                             [&screen] { screen.btnSpawnedPaid_Clicked(); });
    AddLabel(paid, "Caption", "%respawn_paid%", TextStyle::Value, Placement::Fill(Margin, 0, 170, 0), Align::Left);
    // Takes up 24 + 140 = 164 from the right edge; the caption's inset of 170 keeps the two 6
    // apart.
    screen.lblRespawnPrice =
        AddPriceTag(paid, "Price", {Spot::Right, {-Margin, 0}, {140, 48}}, TextStyle::Heading, Align::Right);
    // The negative numbers put the note outside the button: it lies from 8 to 36 below the lower
    // edge and is 100 wider on each side, 620 in all. As a child it comes and goes with the paid
    // button.
    AddLabel(paid, "Note", "%respawn_wait%", TextStyle::Caption, Placement::BottomRow(-36, 28, -100));
    // Not the pad's A, which fires missiles and is often still being pressed.
    BindKeys(paid, Key::Enter, PadButton::Y);
    Button& free = AddButton(
        base, "Btn Respawn Free", "%respawn_free%", ButtonStyle::Primary, place,
        [&screen] { screen.btnSpawnedFree_Clicked(); }, "icon_jet");
    BindKeys(free, Key::Enter, PadButton::A);
    AddShine(free);
    screen.btnRespawnPaid = paid;
    screen.btnRespawnFree = free;
    // Only the countdown is mirrored, since the texts above it are centred.
    gui.Mirror(base);
}
