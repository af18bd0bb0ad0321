/*
 * Builds two popups under the GUI scene, the leaderboards with their league table and the carousel
 * of other games. Each builder makes a popup, fills its body with widgets and stores handles to
 * them in the popup's screen component, so the layout is decided here while the screen fills in
 * texts and pictures later. Button presses travel the other way, through small lambdas that call
 * the screen. List rows are not built here: the screen is given row templates and a row spacing to
 * make them from.
 */
#include "scenes/gui/ranking/RankingScreens.h"

#include "platform/widgets/FocusGroup.h"
#include "scenes/gui/GuiScene.h"
#include "ui/common/GUIWaiting.h"
#include "ui/ranking/WidgetOurGames.h"
#include "ui/ranking/WidgetRanking.h"

using namespace Theme;

namespace {

const Vec2 RankingSize{1040, 660};
constexpr float SideWidth = 260, RowWidth = 700, RowHeight = 64, RowGap = 5;
constexpr float PagesTop = Touch + Margin;
constexpr float RecordHeight = 260;
constexpr int RowCount = 50;
constexpr const char* TrophyIcon = "icon_trophy";
constexpr const char* WaveIcon = "icon_target";

const Vec2 BannerSize{768, 432};
constexpr float BannerRim = 6;

/// A stretch of a row, measured from its start.
Placement Column(float from, float width) { return {Spot::Left, {from, 0}, {width, RowHeight - 10}}; }

// Gives every kind of row the same name, size and component setup. The caller still has to build
// the card and fill in the component's handles.
GUITopPlayer& StartRow(Object& object, const char* name) {
    object.Name = name;
    Placement::Free({0, 0}, {RowWidth, RowHeight}).Apply(object.Add<Widget>());
    return object.Add<GUITopPlayer>();
}

// Hangs the score on the row's card through `row.sprBack`, so the caller must set that handle
// first. The label spans 514 to 638 and the unit icon 648 to 682, which keeps both inside the 700
// of the row.
void AddRowScore(GUITopPlayer& row, const char* icon, Color tint) {
    row.lblPlayerTrophy =
        AddLabel(*row.sprBack, "Score", "", TextStyle::Heading, Column(514, 124), Align::Right, Amber);
    AddIcon(*row.sprBack, "Unit", icon, Column(648, 34), tint);
}

/// An empty slot, which a card covers once a pilot holds the place.
Template<GUITopPlayer> PlayerRow(const char* icon, Color tint) {
    // Captures the icon and tint by value, because the template is stored in the screen and runs
    // long after this function has returned.
    return [=](Object& object) -> GUITopPlayer& {
        GUITopPlayer& row = StartRow(object, "Place");
        row.sprBackHollow = AddPanel(object, "Slot", Placement::Fill(), PanelStyle::Well);
        row.Waitings.emplace_back(AddSpinner(object, "Waiting", {Spot::Center, {0, 0}, Vec2(32)}));
        Sprite& card = AddPanel(object, "Card", Placement::Fill(), PanelStyle::Card);
        row.sprBack = card;
        row.icnAvatar = AddIcon(card, "Avatar", "", Column(72, 54));
        row.lblPlayerName = AddLabel(card, "Name", "", TextStyle::Value, Column(138, 250), Align::Left);
        Sprite& badge = AddIcon(card, "Badge", "level_badge", Column(398, 46));
        row.lblPlayerLevel = AddLabel(badge, "Level", "", TextStyle::Small, Placement::Fill(6), Align::Center, Text);
        row.icnLeague = AddIcon(card, "League", "", Column(454, 52));
        AddRowScore(row, icon, tint);
        // The slot and its spinner are what shows at first. The card lies over them and stays
        // hidden until it is switched on.
        card.SetActive(false);
        // The number belongs to the row and not to the card, so a place is numbered even while its
        // card is hidden.
        row.lblNumber = AddLabel(object, "Number", "", TextStyle::Value, Column(10, 56), Align::Center, Muted);
        return row;
    };
}

// Uses the player row's component with fewer parts: the avatar, level, number, slot and spinner
// handles stay unset, so code shared by both kinds of row must not rely on them. The card is
// visible from the start.
GUITopPlayer& LeagueRow(Object& object) {
    GUITopPlayer& row = StartRow(object, "League Row");
    Sprite& card = AddPanel(object, "Card", Placement::Fill(), PanelStyle::Card);
    row.sprBack = card;
    row.icnLeague = AddIcon(card, "League", "", Column(Gap, 54));
    row.lblPlayerName = AddLabel(card, "Name", "", TextStyle::Heading, Column(88, 400), Align::Left);
    AddRowScore(row, TrophyIcon, White);
    return row;
}

/// Over the empty slots of a board that nobody has reached yet, so that it does not look unloaded.
Object& AddEmptyBoardSign(Widget& page, const char* icon, Color tint) {
    // Solid beneath, so that the slots' numbers do not show through the glass.
    Sprite& sign =
        AddPanel(page, "Nobody Yet", {Spot::TopLeft, {0, 0}, {RowWidth, 2 * RowHeight + RowGap}}, PanelStyle::Flat);
    // The sign is 2 * 64 + 5 = 133 high, exactly two rows and the gap between them, so its lower
    // edge meets the edge of the second slot.
    sign.Tint = Night;
    Sprite& card = AddPanel(sign, "Card", Placement::Fill(), PanelStyle::Card);
    AddIcon(card, "Emblem", icon, {Spot::Left, {Margin, 0}, Vec2(64)}, tint);
    AddLabel(card, "Text", "%ranking_nobody%", TextStyle::Value, Placement::Fill(Margin + 64 + Gap, 8, Margin, 8),
             Align::Left);
    sign.SetActive(false);
    return sign.GetObject();
}

// References into the widget tree, which owns the labels. They serve only to hand two results back
// from AddRecord.
struct RecordLabels {
    Label& Value;
    Label& Rank;
};

/// The player's own figure and place on one board.
RecordLabels AddRecord(Widget& side, const char* name, const char* caption, const char* icon, Color tint, float down) {
    Sprite& card = AddPanel(side, name, Placement::Row(down, RecordHeight), PanelStyle::Card);
    // A white emblem gets an amber glow, and any other tint glows in its own colour: white
    // trophies shine amber, cyan waves shine cyan.
    AddSprite(card, "Glow", "glow", {Spot::Top, {0, -14}, {200, 140}}, Faded(tint == White ? Amber : tint, 0.3f));
    AddLabel(card, "Caption", caption, TextStyle::Caption, Placement::Row(10, 32, Gap));
    AddIcon(card, "Emblem", icon, {Spot::Top, {0, -48}, Vec2(72)}, tint);
    Label& value = AddLabel(card, "Value", "", TextStyle::Title, Placement::Row(130, 50, Gap));
    Sprite& foot = AddPanel(card, "Foot", Placement::BottomRow(12, 52, 12), PanelStyle::Well);
    AddLabel(foot, "Caption", "%ranking_my_rank%", TextStyle::Caption, Placement::Fill(Gap, 4, 100, 4), Align::Left);
    return {value,
            AddLabel(foot, "Rank", "-", TextStyle::Heading, Placement::Fill(140, 4, Gap, 4), Align::Right, Amber)};
}

void AddRanking(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetRanking>("Ranking", POPUP::Ranking, "%ranking_title%", RankingSize);
    auto& screen = popup.Screen;
    gui.Manager.Ranking = screen;

    Widget& side = AddGroup(popup.Body, "Mine", {{0}, {0}, {0, SideWidth}, {1}});
    const auto trophies = AddRecord(side, "My Trophies", "%ranking_my_trophies%", TrophyIcon, White, 0);
    const auto waves = AddRecord(side, "My Wave", "%ranking_my_wave%", WaveIcon, Cyan, RecordHeight + Gap);
    // The texts start as an empty value and a "-" for the rank, which stand until the screen
    // writes the player's own figures.
    screen.lblMyScore = trophies.Value;
    screen.lblMyRankScore = trophies.Rank;
    screen.lblMyWave = waves.Value;
    screen.lblMyRankWave = waves.Rank;

    Widget& boards = AddGroup(popup.Body, "Boards", Placement::Fill(SideWidth + Gap, 0, 0, 0));
    Widget& tabs = AddGroup(boards, "Tabs", Placement::Fill(0, 0, Gap, 0));
    // `index` picks one of three equal cells with gaps of 8, so the tabs must be numbered 0 to 2
    // from one side. The handlers refer to the screen and must not outlive it.
    const auto addTab = [&](int index, const char* name, const char* text, const char* icon, Action open) -> Button& {
        return AddButton(tabs, name, text, ButtonStyle::Secondary, Placement::Row(0, Touch).Cell(index, 3, 8),
                         std::move(open), icon);
    };
    screen.btnLeaderBoard =
        addTab(0, "Btn Trophies", "%ranking_trophies%", "icon_ranking", [&screen] { screen.btnLeaderBoard_Clicked(); });
    screen.btnTopWave =
        addTab(1, "Btn Waves", "%ranking_waves%", WaveIcon, [&screen] { screen.btnTopWaves_Clicked(); });
    screen.btnLeagueInfo =
        addTab(2, "Btn Leagues", "%ranking_leagues%", "icon_shield", [&screen] { screen.btnLeagueInfo_Clicked(); });

    Widget& strip = AddGroup(tabs, "Marker Strip", Placement::Row(0, Touch));
    // Three tabs with two gaps of 8 across a row of 700 leave (700 - 16) / 3 = 228 for each, so
    // the marker is as wide as one tab. Change the gap or the number of tabs in addTab and this
    // width has to follow.
    Sprite& marker =
        AddPanel(strip, "Marker", Placement::Free({0, 0}, {(RowWidth - 16) / 3, Touch}), PanelStyle::Outline);
    marker.Tint = Amber;
    AddSprite(marker, "Arrow", "icon_down", {Spot::Bottom, {0, -24}, Vec2(26)}, Amber);
    // The handle is to the whole outline, not to the arrow icon inside it, so moving it carries
    // both along.
    screen.icnDownArrow = marker;

    // Fills the two handles passed in and returns the page, so that a sign can be added after the
    // list and lie over it. Each page starts hidden and takes the same area, so only one should be
    // switched on at a time.
    const auto addPage = [&](const char* name, Handle<Widget>& page, Handle<ScrollBar>& bar) -> Widget& {
        page = AddGroup(boards, name, Placement::Fill(0, 0, 0, PagesTop));
        const ListParts list = AddList(*page, "List", Placement::Fill());
        list.View.BackKey = Key::Up, list.View.OnKey = Key::Down;
        list.View.BackButton = PadButton::Up, list.View.OnButton = PadButton::Down;
        bar = list.Bar;
        page->SetActive(false);
        return *page;
    };
    screen.objEmptyTrophies =
        AddEmptyBoardSign(addPage("Trophy Board", screen.wdgLeaderBoard, screen.scrlLeaderBoard), TrophyIcon, White);
    screen.objEmptyWaves =
        AddEmptyBoardSign(addPage("Wave Board", screen.wdgTopWave, screen.scrlTopWaves), WaveIcon, Cyan);
    // The league table gets no sign for an empty board, so the returned page is not used.
    addPage("League Table", screen.wdgLeagues, screen.scrlLeagues);
    screen.SampleTopPlayer = PlayerRow(TrophyIcon, White);
    screen.SampleTopWave = PlayerRow(WaveIcon, Cyan);
    screen.SampleLeague = LeagueRow;
    // The step from the top of one row to the next, 64 + 5 = 69: the third row starts 138 below
    // the first.
    screen.ItemDistant = static_cast<int>(RowHeight + RowGap);
    screen.TopPlayerCnt = screen.TopWaveCnt = RowCount;
    // Up and Down scroll the lists, which bind those keys above, so the focus ring must leave them
    // alone.
    AddFocusRing(tabs).WalksUpAndDown = false;
    gui.Mirror(popup.Center);
}

void AddOurGames(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetOurGames>("Our Games", POPUP::OurGames, "%games_title%", {990, 650});
    auto& screen = popup.Screen;
    // Fills the same body as the game group below, and neither is hidden here, so the screen has
    // to choose between them.
    screen.wdgNoGames = AddLabel(popup.Body, "No Games", "%games_none%", TextStyle::Heading, Placement::Fill());
    Widget& game = AddGroup(popup.Body, "Game");
    screen.wdgGame = game;

    // The rim is added on both sides, giving 780 by 444. The banner is then inset by the same 6,
    // which brings it back to exactly 768 by 432.
    const Vec2 frameSize = BannerSize + 2 * BannerRim;
    Sprite& frame = AddPanel(game, "Screen", {Spot::Top, {0, 0}, frameSize}, PanelStyle::Well);
    // Added before the banner, so that the picture covers it once there is one.
    AddIcon(frame, "Placeholder", "hangar_games", {Spot::Center, {0, 0}, Vec2(200)}, Faded(White, 0.25f));
    screen.texMain = AddPicture(frame, "Banner", "", Placement::Fill(BannerRim));
    // The artwork keeps its own direction when the popup around it is mirrored.
    screen.texMain->NeverMirrored = true;
    screen.waiting = AddSpinner(frame, "Waiting", {Spot::Center, {0, 0}, Vec2(72)});

    const Vec2 arrowSize{Touch, 120};
    // As tall as the frame, so that the arrows sit halfway up the banner and not halfway up the
    // popup.
    Widget& arrows = AddGroup(game, "Arrows", Placement::Row(0, frameSize.y));
    BindKeys(AddIconButton(arrows, "Btn Previous", "icon_left", {Spot::Left, {0, 0}, arrowSize},
                           [&screen] { screen.Left_Clicked(); }),
             Key::Left, PadButton::LB);
    BindKeys(AddIconButton(arrows, "Btn Next", "icon_right", {Spot::Right, {0, 0}, arrowSize},
                           [&screen] { screen.Right_Clicked(); }),
             Key::Right, PadButton::RB);

    Widget& foot = AddGroup(game, "Foot", {Spot::Bottom, {0, 0}, {frameSize.x, 68}});
    // Both lines of text stop 320 short of the right edge, which leaves room for the plaque of 300
    // and a space of 20.
    screen.lblName = AddLabel(foot, "Name", "", TextStyle::Title, Placement::Fill(0, 24, 320, 0), Align::Left);
    screen.lblPage = AddLabel(foot, "Page", "", TextStyle::Caption, Placement::Fill(0, -4, 320, 44), Align::Left);
    // Plaques rather than buttons: there is no store here to open.
    const Placement plaque{Spot::Right, {0, 0}, {300, Touch}};
    Sprite& prize = AddPanel(foot, "Prize", plaque, PanelStyle::Well);
    // Shares its place with the "Installed" plaque below, so the screen must show one or the
    // other.
    screen.btnInstallPrize = prize;
    AddLabel(prize, "Caption", "%games_bonus%", TextStyle::Caption, Placement::Fill(Gap, 4, 140, 4), Align::Left);
    // In a plaque of 300 the caption ends at 300 - 140 = 160 and the amount starts at 164, so a
    // long caption cannot run into the price.
    screen.lblPrize = AddPriceTag(prize, "Amount", Placement::Fill(164, 4, Gap, 4), TextStyle::Heading, Align::Right);
    screen.objInstalled = AddPanel(foot, "Installed", plaque, PanelStyle::Well);
    AddLabelIcon(AddLabel(*screen.objInstalled, "Text", "%games_installed%", TextStyle::Value, Placement::Fill(12)),
                 "icon_check", Green);
    gui.Mirror(popup.Center);
    gui.Mirror(arrows);  // upright again, so that each arrow lies on the side of its key
}

}  // namespace

void AddRankingScreens(GuiScene& gui) {
    AddRanking(gui);
    AddOurGames(gui);
}
