/*
 * Builds the endless missions' map and the popup card for a single mission. AddMap makes the
 * section with its chart and its list, both filled from the Sites table, so that icon i and row i
 * stand for the same mission. AddCard makes the popup and lays out its two faces, open and locked,
 * on the same spots. The builders put widgets into the public fields of the screen classes, and
 * clicks come back to those classes through lambdas that hold a reference to the screen or the
 * row.
 */
#include "scenes/gui/map/MapScreens.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "scenes/gui/GuiScene.h"
#include "ui/map/GUIMissionButton.h"
#include "ui/map/GUIMissionIcon.h"
#include "ui/map/GUIMissionIndicator.h"
#include "ui/map/GUIWorlMapBack.h"
#include "ui/map/WidgetEndlessInfo.h"
#include "ui/map/WidgetEndlessSelectMission.h"

using namespace Theme;

namespace {

// The index in Sites is the mission number: it names the widgets, places the icon and picks the
// row's picture. A new site therefore goes where its mission stands in the database, and it brings
// both an icon and a row with it.
struct Site {
    Vec2 Position;  ///< from the map's centre; any two are a tap area apart on at least one axis
    const char* Picture;
};

/// In the order of the database's missions.
const Site Sites[] = {
    {{-290, -130}, "site_valleys"}, {{-120, -290}, "site_canyon"}, {{-110, 130}, "site_snow"},
    {{300, 30}, "site_volcano"},    {{-370, 60}, "site_coast"},    {{70, -190}, "site_canyon"},
    {{420, -410}, "site_sea"},      {{60, -20}, "site_valleys"},   {{80, 200}, "site_snow"},
    {{-310, 320}, "site_coast"},    {{440, -130}, "site_volcano"}, {{240, -270}, "site_canyon"},
    {{610, -250}, "site_coast"},    {{250, 350}, "site_snow"},     {{560, 140}, "site_volcano"},
};

const Vec2 MapSize{2400, 1300};
// The point of the back container on which the land is centred, as fractions of its width and
// height.
const Vec2 FirstView{0.63f, 0.54f};
/// Out at sea, south-west of the island, where no mission lies. Printed on the map, it never hides an icon.
const Vec2 CompassSpot{-600, -300};
// ListWidth and HeaderHeight are used by the map and by the card, so a change here moves the
// panels and both clear areas together.
constexpr float ListWidth = 330, HeaderHeight = 96, CardWidth = 460, RowRim = 20;

GUIMissionIcon& AddMissionIcon(Widget& map, int missionNo) {
    Sprite& dot = AddIcon(map, Format("Site {0}", missionNo), "", Placement::Free(Sites[missionNo].Position, Vec2(64)));
    // The negative inset lets the beacon reach 26 beyond the dot on each side: 64 + 2 * 26 = 116
    // across.
    Sprite& beacon = AddSprite(dot, "Beacon", "map_beacon", Placement::Fill(-26), Amber);
    AddPulse(beacon);
    Sprite& plate = AddSprite(dot, "Plate", "map_plate", {Spot::Bottom, {0, -28}, {170, 28}});
    Label& name = AddLabel(plate, "Name", "", TextStyle::Small, Placement::Fill(14, 0, 14, 0), Align::Center, Text);

    auto& icon = dot.GetObject().Add<GUIMissionIcon>();
    icon.Effect = beacon.GetObject();
    icon.lblName = name;
    return icon;
}

// The holder, the turning group and the frame start as points without a size on the map's centre.
// The frame and arrows hang under the turning group, so rotating that one group carries them all.
GUIMissionIndicator& AddIndicator(Widget& map) {
    const Placement centre = Placement::Free({0, 0}, {0, 0});
    Widget& holder = AddGroup(map, "Indicator", centre);
    auto& indicator = holder.GetObject().Add<GUIMissionIndicator>();
    Widget& turning = AddGroup(holder, "Sight", centre);
    indicator.IndicContainer = turning;
    indicator.Frame = AddSprite(turning, "Frame", "map_sight", centre);
    // One picture serves all four sides. The quarter turns go counterclockwise: left 0, bottom 90,
    // right 180, top 270.
    const auto addArrow = [&](float degrees) -> Widget& {
        Sprite& arrow = AddSprite(turning, "Arrow", "map_arrow", Placement::Free({0, 0}, Vec2(28)));
        arrow.GetTransform().SetLocalEuler({0, 0, degrees});
        return arrow;
    };
    indicator.LeftIndic = addArrow(0);
    indicator.BottomIndic = addArrow(90);
    indicator.RightIndic = addArrow(180);
    indicator.TopIndic = addArrow(270);
    // Comes last, when the frame and all arrows have been assigned, so that it can't meet one that
    // is still unset.
    indicator.SetPercent(0);
    return indicator;
}

void AddChart(GuiScene& gui, WidgetEndlessSelectMission& screen) {
    Widget& back = AddGroup(screen, "Back Container");
    screen.BackContainer = back;
    // Mirrored with the screen and once more here: the land is the same in every language.
    gui.Mirror(back);

    // The right edge is at 2, which makes the ocean twice as wide as the back container, with one
    // swell filling each half. It can shift left by a full container width without uncovering the
    // ground.
    Widget& ocean = AddGroup(back, "Ocean", {{0}, {0}, {2}, {1}});
    for (int half = 0; half < 2; ++half) AddSprite(ocean, "Swell", "map_ocean", Placement::Fill().Cell(half, 2, 0));
    ocean.GetObject().Add<GUIWorlMapBack>();

    const Vec2 half = MapSize / 2.0f;
    // Opposite edges share one anchor and differ only in offset, so the land keeps its 2400 by
    // 1300 on every screen. In a 1920 by 1080 container its centre falls at 1209.6, 583.2, and it
    // reaches from 9.6 to 2409.6 across and from -66.8 to 1233.2 upwards.
    Sprite& map =
        AddSprite(back, "Land", "map_land",
                  {{FirstView.x, -half.x}, {FirstView.y, -half.y}, {FirstView.x, half.x}, {FirstView.y, half.y}});
    screen.IranMap = map;
    AddIcon(map, "Compass", "map_compass", Placement::Free(CompassSpot, Vec2(150)));
    // Pushed in the order of Sites, as the rows are in AddMap, so one index fits both MissionIcons
    // and MissionButtons.
    for (int i = 0; i < std::ssize(Sites); ++i) screen.MissionIcons.push_back(AddMissionIcon(map, i));
    screen.MissionIndicator = AddIndicator(map);
}

GUIMissionButton& AddMissionButton(Object& list, int missionNo) {
    // A row is 330 - 52 = 278 wide and the rows are 72 apart, which leaves 8 between them. Row 3
    // lies 216 below the first.
    constexpr float Width = ListWidth - 52, Step = Touch + 8;
    Button& face = AddPlaced<Button>(list, Format("Btn Mission {0}", missionNo),
                                     Placement::Free({0, -Step * missionNo}, {Width, Touch}));
    face.Border = Vec4(RowRim);
    auto& row = face.GetObject().Add<GUIMissionButton>();
    // The row component sits on the button's own object, so the captured reference doesn't outlive
    // what it points to.
    face.Clicked += [&row] { row.Clicked(); };
    row.sprBack = face;
    row.SplashTexture = Sites[missionNo].Picture;
    // Reads SplashTexture, so the assignment above has to come first.
    AddPicture(face, "Picture", row.SplashTexture, {Spot::Left, {12, 0}, {56, 44}});
    row.lblName = AddLabel(face, "Name", "", TextStyle::Caption, Placement::Fill(78, 4, 42, 4), Align::Left, Text);
    // Both signs take the same spot at the right edge, so only one of them should be visible at a
    // time.
    const Placement sign{Spot::Right, {-12, 0}, Vec2(26)};
    row.iconLock = AddIcon(face, "Locked", "icon_lock", sign, Muted);
    row.iconUnLock = AddIcon(face, "Open", "icon_jet", sign, Amber);
    return row;
}

void AddMap(GuiScene& gui) {
    auto& screen =
        gui.AddSection<WidgetEndlessSelectMission>("Endless Map", SECTION::SelectMissionEndless, SECTION::Home);
    gui.Manager.Endless = screen;
    screen.MissionSound = screen.GetObject().Add<AudioSource>("ui_select", 1.0f);
    AddChart(gui, screen);
    // Mirrored with the screen, so that it leaves out the list on either side.
    screen.ClearArea = AddGroup(screen, "Clear Area", Placement::Fill(ListWidth + Gap, Gap, Gap, HeaderHeight));

    // Starts 16 from the left inside a container of 330, so the panel is 314 wide and its list
    // 298. The map's clear area begins another 16 further on, at 346.
    Sprite& panel =
        AddPanel(AddLeftContainer(screen, ListWidth), "Missions", Placement::Fill(Gap, Gap, 0, HeaderHeight));
    // Takes the presses that land between the rows, which would otherwise go to the map behind.
    panel.Touchable = true;
    const ListParts list = AddList(panel, "Mission List", Placement::Fill(10, 12, 6, 12));
    for (int i = 0; i < std::ssize(Sites); ++i) screen.MissionButtons.push_back(AddMissionButton(list.Items, i));

    // The container is 96 + 24 = 120 high. The solid band fills its upper 72 and the fading shade
    // the 48 below, so the two have to share BandHeight or a seam would show.
    Widget& top = AddTopContainer(screen, HeaderHeight + Margin);
    constexpr float BandHeight = 72;
    AddSprite(top, "Band", "solid", Placement::Row(0, BandHeight), Faded(Night, 0.88f));
    AddSprite(top, "Shade", "fade_down", Placement::Fill(0, 0, 0, BandHeight), Faded(Night, 0.88f));
    AddSectionHeader(top, "%map_title%", Gap);
    Sprite& record = AddPanel(top, "Record", {Spot::TopRight, {-Margin, -Gap}, {290, Touch}});
    AddIcon(record, "Star", "icon_star", {Spot::Left, {Gap, 0}, Vec2(32)}, Amber);
    AddLabel(record, "Caption", "%map_best_wave%", TextStyle::Caption, Placement::Fill(58, 4, 90, 4), Align::Left);
    // In the panel of 290 the caption runs from 58 to 200 and the number from 200 to 270. A longer
    // number needs a wider panel or a shorter caption.
    screen.lblWaveNo =
        AddLabel(record, "Best Wave", "", TextStyle::Title, Placement::Fill(200, 4, 20, 4), Align::Right, Amber);
    gui.Mirror(screen);
}

// Lays two offers over each other: briefing with start button for an open mission, requirement
// with unlock button for a locked one. Both buttons answer to Enter and the pad's A, so only one
// of them may be active at a time.
void AddOffer(WidgetEndlessInfo& screen, Widget& body) {
    const Placement note = Placement::BottomRow(ButtonHeight + Gap, 96), foot = Placement::BottomRow(0, ButtonHeight);
    screen.objOpen = AddParagraph(body, "Briefing", "%map_briefing%", note).GetObject();
    screen.lblUnlockSooner = AddParagraph(body, "Requirement", "", note);
    // The requirement is kept twice, as a label for its text and as an object to switch on and
    // off.
    screen.objLocked = screen.lblUnlockSooner->GetObject();

    Button& start = AddButton(
        body, "Btn Start", "%hangar_fly%", ButtonStyle::Primary, foot, [&screen] { screen.btnStartMission_Clicked(); },
        "icon_energy");
    AddShine(start);
    BindKeys(start, Key::Enter, PadButton::A);
    screen.btnStartOperation = start;

    Button& unlock = AddButton(body, "Btn Unlock", "", ButtonStyle::Secondary, foot,
                               [&screen] { screen.btnUnlockSooner_Clicked(); });
    AddLabelIcon(AddLabel(unlock, "Action", "%hangar_unlock%", TextStyle::Value, Placement::Fill(Margin, 6, 180, 4),
                          Align::Left),
                 "icon_unlock");
    screen.lblUnlockGoldAmount =
        AddPriceTag(unlock, "Price", Placement::Fill(210, 6, Margin, 4), TextStyle::Heading, Align::Right);
    BindKeys(unlock, Key::Enter, PadButton::A);
    screen.btnUnlockSooner = unlock;
}

// The backdrop is faint, so the map stays in view, and a click on it closes the card just as the
// close button does.
void AddCard(GuiScene& gui) {
    auto& screen = gui.AddBarePopup<WidgetEndlessInfo>("Mission Card", POPUP::EndlessInfo);
    AddBackdrop(screen, 0.15f).Clicked += [&screen] { screen.btnClose_Clicked(); };
    constexpr float Room = 110;
    // Keeps 110 free of the list, the card and the header. On 1920 by 1080 the insets are 440
    // left, 594 right, 206 above and 110 below, which leaves 886 by 764.
    screen.ClearArea = AddGroup(
        screen, "Clear Area", Placement::Fill(ListWidth + Room, Room, CardWidth + Margin + Room, HeaderHeight + Room));

    // Solid, or the names on the map would show through.
    Sprite& card = AddSolidPanel(AddRightContainer(screen, CardWidth + Margin), "Card",
                                 {Spot::Left, {0, -36}, {CardWidth, 600}}, PanelStyle::Card);
    // Without this a press on the card's empty parts would reach the backdrop and close the popup.
    card.Touchable = true;
    // Ends 80 from the right edge, since the close button takes up the last 70 (6 of inset and 64
    // of button).
    screen.lblOperationName = AddLabel(card, "Mission Name", "", TextStyle::Title,
                                       {{0, Margin}, {1, -70}, {1, -Touch - Gap}, {1, -10}}, Align::Left);
    BindKeys(AddIconButton(
                 card, "Btn Close", "icon_close", {Spot::TopRight, {-6, -6}, Vec2(Touch)},
                 [&screen] { screen.btnClose_Clicked(); }, ButtonStyle::Quiet),
             Key::None, PadButton::B);

    // Inside the card of 460 by 600 this is 412 by 496. From the top come the picture to 236, the
    // prize line to 278 and its bar to 300. The note of AddOffer begins at 496 - 184 = 312, so
    // there are only 12 to spare.
    Widget& body = AddGroup(card, "Body", Placement::Fill(Margin, Margin, Margin, PopupTitleHeight + 4));
    screen.texSplash =
        AddPicture(AddPanel(body, "Mount", Placement::Row(0, 236), PanelStyle::Well), "Splash", "", Placement::Fill(5));
    AddLabelIcon(AddLabel(body, "Prize", "%map_prize%", TextStyle::Caption, Placement::Row(248, 30), Align::Left),
                 "icon_gold");
    screen.prgsOperationPrize = AddBar(body, "Prize Bar", Placement::Row(284, 16), Amber);
    AddOffer(screen, body);
    gui.Mirror(screen);
}

}  // namespace

void AddMapScreens(GuiScene& gui) {
    AddMap(gui);
    AddCard(gui);
}
