/*
 * Builds the two screens that end a flight: a short one with nothing but shades, and the results
 * with title, league prize, two pages of cards and the buttons to go on. AddResultScreens calls
 * the builders from back to front, and each leaves its widgets in the fields of WidgetStrikeEnded.
 * The title has an animator that waits for its start trigger and reports back when it lands and
 * when it ends. The cards and the prize instead animate when their objects are shown.
 */
#include "platform/audio/Audio.h"
#include "platform/core/Animator.h"
#include "platform/core/Text.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Shortcut.h"
#include "scenes/gui/kit/Flourishes.h"
#include "scenes/gui/mission/MissionScreens.h"
#include "ui/common/GUIWaiting.h"
#include "ui/mission/GUIStrikeEndWings.h"
#include "ui/mission/WidgetStrikeEnded.h"
#include "ui/mission/WidgetStrikeEnding.h"

using namespace Theme;

namespace {

// A page of 236 holds a heading of 32 and cards of 188, with 16 between them.
const Vec2 PageSize{1020, 236};
// The stride must exceed the page's width by enough to keep the neighbour out of the window: page
// 1 begins at 1080 - 510 = 570, and the window ends at 518.
constexpr float PageStride = 1080, PagesHeight = -84, CardHeight = 188;
constexpr float CrestHeight = 250, TitleHeight = 142;
/// The cards of the first page come in one by one while the backdrop darkens.
constexpr float CardInterval = 1.3f;

// What the outcome changes about the title: the crest's sprite and the colours of the wings and of
// the text.
struct TitleLook {
    const char* Crest;
    Color Wings, Text;
};

// Every reason other than victory and defeat gets the look of a return home, so a new one needs no
// case to be drawn.
TitleLook LookOf(END_REASON reason) {
    if (reason == END_REASON::Victory) return {"shield_victory", Rgb(0xFFC44D), Rgb(0xFFD772)};
    if (reason == END_REASON::Defeat) return {"shield_defeat", Rgb(0x9A8C90), Red};
    return {"shield_home", Rgb(0xCDEBFF), Text};
}

// Starts inactive, because its parts play when shown and would otherwise be over before the crest
// has landed.
Object& AddTitleEffect(Parent parent, const char* name, Color color) {
    Widget& effect = AddGroup(parent, name, Placement::Free({0, CrestHeight}, {0, 0}));
    AddRays(effect, Placement::Free({0, 0}, Vec2(420)), color);
    AddShockwave(effect, Placement::Free({0, 0}, Vec2(640)), color);
    AddSparkBurst(effect, Placement::Free({0, 0}, Vec2(60)), color);
    effect.SetActive(false);
    return effect.GetObject();
}

// Prepares an effect for each of three outcomes but only a single badge, which is dressed for the
// outcome when the animation starts. The effects are added first and so lie behind it.
GUIStrikeEndWings& AddTitle(Parent parent) {
    Widget& holder = AddGroup(parent, "Wings", {Spot::Center, {0, 0}, {0, 0}});
    auto& title = holder.GetObject().Add<GUIStrikeEndWings>();
    title.effVictory = AddTitleEffect(holder, "Victory Effect", Amber);
    title.effDefeat = AddTitleEffect(holder, "Defeat Effect", Red);
    title.effHangar = AddTitleEffect(holder, "Hangar Effect", Cyan);
    Widget& badge = AddGroup(holder, "Badge", Placement::Free({0, CrestHeight}, {0, 0}));
    const WingPair wings = AddWings(badge, 46, 250, White);
    Sprite& crest = AddIcon(badge, "Crest", "shield_plain", Placement::Free({0, 0}, Vec2(148)));
    Label& text =
        Outlined(AddLabel(holder, "Outcome", "", TextStyle::Display, Placement::Free({0, TitleHeight}, {900, 80})));
    title.lblTitle = text;

    // It waits for the screen to fade in, then the crest lands and the wings open.
    constexpr float Falls = 0.55f, Lands = 0.8f, Ends = 1.5f;
    // Here the time is in seconds and not from 0 to 1, as the keys of the curves show. Until 0.55
    // nothing is seen. The crest then shrinks from three times its size and is half visible at
    // 0.675. At 0.8 it lands at 0.92 and the wings begin to open; they overshoot to 1.1 at 1.1
    // seconds and rest at 1.35. The text follows the same spread, held to at most 1 in its
    // opacity.
    const auto pose = [wings, &crest, &text, drop = Curve::Smooth({{Falls, 3}, {Lands, 0.92f}, {Lands + 0.15f, 1}}),
                       spread = Curve::Smooth({{Lands, 0}, {Lands + 0.3f, 1.1f}, {Lands + 0.55f, 1}})](float t) {
        crest.GetTransform().SetLocalScale(Vec3(drop(t)));
        crest.Alpha = Clamp01((t - Falls) / (Lands - Falls));
        wings.Spread(spread(t));
        text.Alpha = Clamp01(spread(t));
        text.GetTransform().SetLocalScale({Lerp(1.3f, 1, spread(t)), 1, 1});
    };
    // Runs on entering Start and not while building, since the outcome isn't known before.
    // MyReason therefore has to be set before the trigger is fired.
    const auto dress = [wings, &crest, &title] {
        const TitleLook look = LookOf(title.MyReason);
        crest.SpriteName = look.Crest;
        wings.SetTint(look.Wings);
        title.lblTitle->Tint = look.Text;
    };
    // Sound and effect share one cue, so they fall on the moment the crest touches down.
    const auto land = [&title] {
        Audio::PlayInterface("ui_stamp");
        title.ShowEffect();
    };
    // Idle holds the pose of time 0, in which crest, wings and text are all invisible, until
    // "start" arrives. Start then lasts 1.5 seconds, calls land at 0.8 and tells the title at the
    // end that it has finished.
    holder.GetObject().Add<Animator>().States = {
        {.Name = "Idle", .Pose = [pose](float) { pose(0); }},
        {.Name = "Start",
         .Duration = Ends,
         .Pose = pose,
         .Trigger = "start",
         .Entered = dress,
         .Cues = {{Lands, land}, {Ends, [&title] { title.AnimationFinished(); }}}}};
    return title;
}

// The coin and the caption are children of the number, so showing that one label brings in the
// whole line, with its stamp and its sound.
Label& AddLeaguePrize(GuiScene& gui, Parent parent) {
    Widget& line = AddGroup(parent, "League Prize Line", {Spot::Center, {0, 78}, {0, 0}});
    Label& prize = AddLabel(line, "League Prize", "", TextStyle::Heading, Placement::Free({130, 0}, {160, 40}),
                            Align::Left, Amber);
    AddIcon(Outlined(prize), "Coin", "icon_gold", {Spot::Left, {-42, 0}, Vec2(34)});
    Outlined(AddLabel(prize, "Caption", "%results_league_prize%", TextStyle::Value, {Spot::Left, {-356, 0}, {300, 40}},
                      Align::Right));
    StampOnShow(prize, 0, "ui_coins");
    gui.Mirror(line);
    return prize;
}

// Pages stand side by side, a stride apart: page 0 in the middle of the container, page 1 at 1080
// to the right.
Widget& AddPage(Parent pages, int number, const char* heading) {
    Widget& page = AddGroup(pages, Format("Page {0}", number),
                            Placement::Free({PageStride * static_cast<float>(number), 0}, PageSize));
    Outlined(AddLabel(page, "Heading", heading, TextStyle::Value, Placement::Row(0, 32), Align::Center, Cyan));
    return page;
}

// The parts of a card that callers still need after it is built; the widgets belong to the page.
struct Card {
    Sprite& Panel;
    Sprite& Icon;
    Label& Number;
};

// Divides the lower 188 of the page into equal cells and fills one. From the top of the card the
// icon ends at 96 and the caption runs from 98 to 126. The number takes 128 to 176, above a
// divider of 3 at the bottom. The number starts empty and has a group of its own, in which it is
// centred.
Card AddCard(Widget& page, int index, int count, const std::string& name, std::string icon, std::string caption,
             Color color) {
    Sprite& panel =
        AddPanel(page, name + " Card", Placement::BottomRow(0, CardHeight).Cell(index, count), PanelStyle::Card);
    AddSprite(panel, "Glow", "glow", {Spot::Top, {0, 4}, {180, 116}}, Faded(color, 0.3f));
    Sprite& picture = AddIcon(panel, "Icon", std::move(icon), Placement::Row(12, 84, 20));
    AddLabel(panel, "Caption", std::move(caption), TextStyle::Caption, Placement::Row(98, 28, 10));
    AddDivider(panel, Placement::BottomRow(0, 3, 12), color);
    Widget& place = AddGroup(panel, "Place", Placement::BottomRow(12, 48));
    Label& number =
        AddLabel(place, name, "", TextStyle::Title, Placement::Free({0, 0}, {170, 48}), Align::Center, color);
    return {panel, picture, number};
}

void AddReportPage(WidgetStrikeEnded& screen, Parent pages) {
    Widget& page = AddPage(pages, 0, "%results_report%");
    AnimateOnShow(page, 0.4f, [&page](float t) { page.Alpha = t; });
    screen.effStartScores.push_back(page.GetObject());

    int index = 0;
    // Depends on the order of the calls: the index first picks the card's cell, and is then raised
    // where the delay is worked out. The four cards come in at 0, 1.3, 2.6 and 3.9 seconds after
    // the page is shown.
    const auto addNumber = [&](const char* name, const char* icon, const char* caption, Color color) -> Label& {
        const Card card = AddCard(page, index, 4, name, icon, caption, color);
        // Fades a card in while it grows from 0.8 to its full size. The panel is captured by
        // reference from the card, which is itself only a local bundle of references.
        const auto unfold = [&panel = card.Panel, ease = Curve::EaseOut()](float t) {
            panel.Alpha = t;
            panel.GetTransform().SetLocalScale(Vec3(Lerp(0.8f, 1, ease(t))));
        };
        AnimateOnShow(card.Panel, 0.45f, unfold, CardInterval * static_cast<float>(index++), "ui_open");

        // A spinner keeps the number's place until it has been counted.
        Widget& counting = AddGroup(card.Panel, "Counting", Placement::BottomRow(12, 48));
        AddSpinner(counting, "Spinner", {Spot::Center, {0, 0}, Vec2(32)}, Muted);
        // The spinner's opacity is worked out from the number: 1 while that is inactive, 0 once it
        // is active. Both lie in the same strip of the card, so they must not show together.
        AnimateOnShow(counting, 1,
                      [&counting, &number = card.Number](float) { counting.Alpha = number.IsActive() ? 0 : 1; });
        StampOnShow(card.Number, 0, "counter_tick");
        return card.Number;
    };
    screen.lblKills = addNumber("Kills", "stat_kills", "%results_kills%", Cyan);
    screen.lblDeaths = addNumber("Deaths", "stat_deaths", "%results_deaths%", Red);
    screen.lblScore = addNumber("Score", "icon_trophy", "%results_score%", Text);
    screen.lblPrize = addNumber("Prize", "icon_gold", "%results_gold%", Amber);
}

// The three slots have an empty icon here, so the screen keeps their pictures as well as their
// numbers. Support and flares have fixed icons, and only their numbers are kept. Cards has to
// match the cells used, 0 to 4.
void AddSuppliesPage(WidgetStrikeEnded& screen, Parent pages) {
    constexpr int Cards = 5;
    Widget& page = AddPage(pages, 1, "%results_supplies%");
    const char* captions[] = {"%results_gun%", "%results_missile%", "%results_special%"};
    for (int slot = 0; slot < 3; ++slot) {
        const Card card = AddCard(page, slot, Cards, Format("Slot {0} Gain", slot + 1), "", captions[slot], Green);
        screen.iconMissiles[slot] = card.Icon;
        screen.lblMissiles[slot] = card.Number;
    }
    screen.lblSupport = AddCard(page, 3, Cards, "Support Gain", "Missile 17", "%results_support%", Green).Number;
    screen.lblAntiMissile = AddCard(page, 4, Cards, "Flares Gain", "Missile 16", "%results_flares%", Green).Number;
}

void AddPages(GuiScene& gui, WidgetStrikeEnded& screen, Parent parent) {
    constexpr float BandHalf = 138;
    // Spans the screen's width and 276 in height, from 222 below the middle to 54 above it.
    Widget& band =
        AddGroup(parent, "Scores", {{0}, {0.5f, PagesHeight - BandHalf}, {1}, {0.5f, PagesHeight + BandHalf}});
    screen.sprMainScoresBack = AddSprite(band, "Scores Back", Atlas::Solid, Placement::Fill(), Night);
    AddDivider(*screen.sprMainScoresBack, Placement::Row(0, 2), Cyan);
    AddDivider(*screen.sprMainScoresBack, Placement::BottomRow(0, 2), Cyan);

    // Clips to 1036 by 268, a little more than a page, so that just one page is seen while the
    // container slides beneath it.
    Widget& window = AddGroup(band, "Window", {Spot::Center, {0, 4}, PageSize + Vec2(Gap, 2 * Gap)});
    window.ClipsChildren = true;
    screen.ScoreContainer = AddGroup(window, "Pages", Placement::Free({0, 0}, PageSize));
    // The container's position at which page 1 stands in the window: -1080.
    screen.ScoreContainerDesPosx = -static_cast<int>(PageStride);
    AddReportPage(screen, *screen.ScoreContainer);
    AddSuppliesPage(screen, *screen.ScoreContainer);
    // Mirrors the pages but not the arrow buttons, which hang on the band. They keep their sides
    // and so agree with the left and right keys.
    gui.Mirror(window);

    // 510 + 24 + 32 = 566 from the middle. A button thus begins at 534, which is 16 outside the
    // window.
    const float aside = PageSize.x / 2 + Margin + Touch / 2;
    const Vec2 size{Touch, 96};
    Button& left = AddIconButton(band, "Btn Left", "icon_left", {Spot::Center, {-aside, -20}, size},
                                 [&screen] { screen.btnLeft_Clicked(); });
    Button& right = AddIconButton(band, "Btn Right", "icon_right", {Spot::Center, {aside, -20}, size},
                                  [&screen] { screen.btnRight_Clicked(); });
    left.GetObject().Add<Shortcut>(Key::Left, PadButton::Left);
    right.GetObject().Add<Shortcut>(Key::Right, PadButton::Right);
    screen.btnLeftRight = {left, right};
}

// Two buttons of (680 - 24) / 2 = 328 each, and a hint that lies across the upper part of the same
// row. The hint would cover the buttons, so it should be shown only while they are hidden.
void AddActions(GuiScene& gui, WidgetStrikeEnded& screen, Parent parent) {
    Widget& row = AddGroup(parent, "Actions", {Spot::Center, {0, -286}, {680, ButtonHeight}});
    Button& again = AddButton(
        row, "Btn Play Again", "%results_again%", ButtonStyle::Secondary, Placement::Fill().Cell(0, 2, Margin),
        [&screen] { screen.btnPlayAgain_Clicked(); }, "icon_refresh");
    BindKeys(again, Key::R, PadButton::Y);
    Button& hangar = AddButton(
        row, "Btn To Hangar", "%results_hangar%", ButtonStyle::Primary, Placement::Fill().Cell(1, 2, Margin),
        [&screen] { screen.btnToHangar_Clicked(); }, "icon_home");
    BindKeys(hangar, Key::Enter, PadButton::A);
    // A second shortcut on the same button: leaving with Escape or B does the same as confirming
    // with Enter or A.
    hangar.GetObject().Add<Shortcut>(Key::Escape, PadButton::B);
    screen.btnPlayAgain = again;
    screen.btnToHangar = hangar;

    Label& hint = Outlined(
        AddLabel(row, "Hurry Hint", "%results_hurry%", TextStyle::Value, Placement::Row(0, 32), Align::Center, Text));
    // Shows the key that the back area in AddResultScreens listens to, so both have to be changed
    // together.
    AddKeyHint(hint, Key::Space, PadButton::RT, Spot::Bottom, {0, -20});
    AddPulse(hint, 2, 0.7f);
    screen.objHurryHint = hint.GetObject();
    gui.Mirror(row);
}

}  // namespace

void AddResultScreens(GuiScene& gui) {
    AddCinemaShades(gui.AddSection<WidgetStrikeEnding>("Strike Ending", SECTION::StrikeEnding), 300, 220);

    auto& screen = gui.AddSection<WidgetStrikeEnded>("Strike End", SECTION::StrikeEnd);
    // Lies over the whole screen but is added first, so the buttons built later are in front of it
    // and get their presses before it does.
    Widget& backArea = AddGroup(screen, "Back Collider");
    backArea.Touchable = true;
    // The event reports both going down and letting go, and the screen needs both to know how long
    // the press is held.
    backArea.Pressed += [&screen](bool down) { down ? screen.BackCollider_Pressed() : screen.BackCollider_Released(); };
    backArea.GetObject().Add<Shortcut>(Key::Space, PadButton::RT);
    AddCinemaShades(screen, 400, 260);

    Widget& main = AddMainContainer(screen);
    screen.ParticleBack = AddEmbers(main, Placement::BottomRow(0, 420), White);
    // Colours for the two outcomes, left with the screen along with the embers; victory and defeat
    // differ here as they do in LookOf.
    screen.colVictory = Faded(Amber, 0.8f);
    screen.colDefeat = Faded(Red, 0.8f);
    screen.Wings = AddTitle(main);
    screen.lblLeaguePrize = AddLeaguePrize(gui, main);
    AddPages(gui, screen, main);
    AddActions(gui, screen, main);
}
