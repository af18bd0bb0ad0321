/*
 * Lays out the section that opens a flight: shades, the operation's title with its description, a
 * wave badge, two rosters that face each other, and the logos over it all. Each builder makes one
 * of these groups and stores its widgets in the fields of WidgetStrikeBegin, with the names and
 * numbers still empty. The flourishes are tied to the showing of their objects, so switching a
 * group on is what starts them.
 */
#include "platform/widgets/Atlas.h"
#include "scenes/gui/kit/Flourishes.h"
#include "scenes/gui/mission/MissionScreens.h"
#include "ui/common/GUITopPlayer.h"
#include "ui/common/GUITypeWrite.h"
#include "ui/mission/WidgetStrikeBegin.h"

using namespace Theme;

namespace {

// RowDistance and RowDelay go into the movement of the roster rows, while RowSize is the size of a
// single one.
const Vec2 RowSize{420, 78};
constexpr float RowDistance = 320, RowDelay = 0.22f;

void AddTitle(WidgetStrikeBegin& screen, Parent parent) {
    Widget& effect = AddGroup(parent, "Title Effect", {Spot::Top, {0, -96}, {0, 0}});
    Sprite& streak = AddSprite(effect, "Streak", "glow", Placement::Free({0, 0}, {1100, 130}), Faded(Amber, 0.7f));
    streak.Additive = true;
    // The time runs from 0 to 1 over the 1.4 seconds. The streak grows in width along the ease,
    // thins to half its height and fades out: at 0.5 it has 0.75 of its height and half its
    // opacity.
    const auto flare = [&streak, ease = Curve::EaseOut()](float t) {
        streak.GetTransform().SetLocalScale({ease(t), 1 - t / 2, 1});
        streak.Alpha = 1 - t;
    };
    AnimateOnShow(streak, 1.4f, flare, 0, "ui_whoosh");
    AddSparkBurst(effect, Placement::Free({0, 0}, {420, 10}), Amber).Stretch = {0.9f, 0.15f};
    // Kept apart from the title, so that streak and sparks can be started without touching the
    // text.
    screen.startEffects = {effect.GetObject()};

    Label& title = Outlined(AddLabel(parent, "Operation", "", TextStyle::Display, Placement::Row(52, 84, Margin)));
    AddDivider(title, {Spot::Bottom, {0, -4}, {760, 3}}, Amber);
    screen.lblMainText = title;
    Label& description = Outlined(AddParagraph(parent, "Description", "", {Spot::Top, {0, -152}, {1000, 72}}));
    description.FontName = "bold";
    description.VerticalAlignment = Label::VerticalAlign::Top;
    // The type writer is a component on the description's own object, so the screen's field holds
    // it and not the label.
    screen.lblDescription = description.GetObject().Add<GUITypeWrite>();
    screen.lblDescription->Delay = 0.02f;
    screen.lblDescription->KeySound = "typewriter";
}

void AddLogos(WidgetStrikeBegin& screen) {
    // Outside the containers: it hides the level from the first frame, while the loading screen fades.
    Widget& logos = AddGroup(screen, "Logos");
    screen.objTutorial = logos.GetObject();
    screen.backTutorial = AddSprite(logos, "Backing", Atlas::Solid, Placement::Fill(), Night);
    Sprite& studio = AddIcon(logos, "Studio", "studio_mark", {Spot::Center, {0, 90}, Vec2(220)});
    AddLabel(studio, "Name", "TARVIK GAMES", TextStyle::Title, {Spot::Bottom, {0, -64}, {600, 52}}).Tracking = 0.3f;
    screen.texTarvikGames = studio;
    screen.lblPresents = AddLabel(logos, "Presents", "%intro_presents%", TextStyle::Heading,
                                  {Spot::Center, {0, -124}, {600, 44}}, Align::Center, Muted);

    Widget& game = AddGroup(logos, "Game Logo");
    AddSprite(game, "Halo", "glow", {Spot::Center, {0, 0}, {1300, 460}}, Rgb(0x2A6AA8, 0.45f));
    AddEmbers(game, {Spot::Center, {0, -160}, {1000, 200}}, Faded(Amber, 0.7f));
    Sprite& wordmark = AddIcon(game, "Wordmark", "wordmark", Placement::Free({0, 0}, {720, 180}));
    // Hangs on the whole group but scales only the wordmark, from 662 to 756 wide over 5 seconds.
    // The halo and the embers keep their size.
    AnimateOnShow(game, 5,
                  [&wordmark](float t) { wordmark.GetTransform().SetLocalScale(Vec3(Lerp(0.92f, 1.05f, t))); });
    screen.texLogo = game;
}

void AddWaveBadge(WidgetStrikeBegin& screen, Parent parent) {
    Widget& panel = AddGroup(parent, "Endless", {Spot::Bottom, {0, 140}, {0, 0}});
    screen.objEndless = panel.GetObject();
    // The number is a sibling of the badge and not its child. The badge copies the number's
    // opacity, and a child would be dimmed a second time by its parent.
    Widget& badge = AddGroup(panel, "Badge", Placement::Free({0, 0}, {0, 0}));
    const WingPair wings = AddWings(badge, 44, 190, Amber);
    AddIcon(badge, "Shield", "shield_plain", Placement::Free({0, 0}, Vec2(132)));
    Outlined(AddLabel(badge, "Caption", "%intro_waves%", TextStyle::Value, Placement::Free({0, -90}, {600, 36})));
    Label& number = AddLabel(panel, "Waves", "", TextStyle::Display, Placement::Free({0, 6}, {84, 80}));
    number.Tracking = 0;
    screen.lblWaves = number;

    // The badge fades with its number.
    constexpr float Showing = 6, Spreading = 0.5f;
    // The time covers all 6 seconds, but the wings need only the first half second: t * 6 / 0.5
    // reaches 1 at t = 1/12. After that the argument goes on up to 12, so the curve has to hold
    // its last value beyond 1. The animation must last as long as the badge is shown, because it
    // also carries the fading.
    AnimateOnShow(
        badge, Showing,
        [wings, &badge, &number, ease = Curve::EaseOut()](float t) {
            wings.Spread(ease(t * Showing / Spreading));
            badge.Alpha = number.Alpha;
        },
        0, "ui_stamp");
    screen.waveEffects = {AddShockwave(panel, Placement::Free({0, 0}, Vec2(460)), Amber).GetObject(),
                          AddSparkBurst(panel, Placement::Free({0, 0}, Vec2(40)), Amber).GetObject()};
}

// One layout serves both sides. The scale of -1 flips a right-hand row, so its league icon, at the
// right edge of the layout, also points to the middle.
GUITopPlayer& AddRosterRow(Parent parent, bool onRight) {
    Widget& holder = AddGroup(parent, "Roster Row", Placement::Free({0, 0}, RowSize));
    holder.GetTransform().SetLocalScale({onRight ? -1 : 1, 1, 1});
    auto& row = holder.GetObject().Add<GUITopPlayer>();
    // A row that no player takes stays invisible.
    row.sprBack = AddSprite(holder, "Back", "roster_row", Placement::Fill(), Color(0));
    row.sprBackHollow = AddSprite(holder, "Rim", "roster_rim", Placement::Fill(), Color(0));
    row.sprBack->Border = row.sprBackHollow->Border = {40, 0, 40, 0};
    row.icnLeague = AddIcon(holder, "League", "", {Spot::Right, {-34, 0}, Vec2(64)});
    // The icon ends 34 + 64 = 98 from the right edge; the inset of 112 leaves 14 between it and
    // the name, which has 268 of the 420 to itself.
    row.lblPlayerName = AddLabel(holder, "Name", "", TextStyle::Heading, Placement::Fill(40, 8, 112, 8), Align::Right);
    return row;
}

void AddRosters(GuiScene& gui, WidgetStrikeBegin& screen, Parent parent) {
    Widget& panel = AddGroup(parent, "Rosters", {Spot::Center, {0, 0}, {0, 0}});
    screen.objTeamOnline = panel.GetObject();
    // The first RowPairs rows belong to the left side and the rest to the right, so pair k is made
    // of rows k and k + RowPairs.
    for (int row = 0; row < 2 * WidgetStrikeBegin::RowPairs; ++row)
        screen.Players[row] = AddRosterRow(panel, row >= WidgetStrikeBegin::RowPairs);
    screen.colAlly = Rgb(0x1B6C9C);
    screen.colAllyHollow = Cyan;
    screen.colEnemy = Rgb(0x9C2B2B);
    screen.colEnemyHollow = Red;
    // It starts beyond the edge of the widest screen.
    screen.curvOnlinePlayer = Curve::Smooth({{0, 4}, {0.7f, 0.95f}, {1, 1}});
    // Taken times RowDistance, the curve above goes from 1280 over 304 to 320: the rows come a
    // little too close and then settle. Each pair starts 0.22 after the one before, so pair 2
    // waits 0.44.
    for (int pair = 0; pair < WidgetStrikeBegin::RowPairs; ++pair)
        screen.adjOnlinePlayerRows[pair] = {1.6f, RowDistance, RowDelay * static_cast<float>(pair)};

    const Vec2 between{0, -95};
    AddShockwave(panel, Placement::Free(between, Vec2(520)), Amber);
    screen.iconVS = AddIcon(panel, "Versus", "versus", Placement::Free(between, Vec2(200)));
    StampOnShow(*screen.iconVS, 0, "ui_stamp");
    // Only the rosters have a left and a right side; the other groups are centred and need no
    // mirroring.
    gui.Mirror(panel);
}

}  // namespace

// The logos come last and go on the screen itself, so that they cover everything built before
// them.
void AddIntroScreen(GuiScene& gui) {
    auto& screen = gui.AddSection<WidgetStrikeBegin>("Strike Begin", SECTION::StrikeBegin);
    AddCinemaShades(screen, 300, 220);
    Widget& main = AddMainContainer(screen);
    AddTitle(screen, main);
    AddWaveBadge(screen, main);
    AddRosters(gui, screen, main);
    AddLogos(screen);
}
