/*
 * Builds the four screens that lie between the hangar and a mission: the choice of mode, the
 * notice that a fighter is needed, the wait for a match and the career list. Each builder asks
 * GuiScene for a popup or a section, fills it with widgets and stores the parts that change later
 * in the screen's fields. Clicks travel the other way, through lambdas that call the handlers of
 * the screen or of a mode card. The picture table serves both the mode cards and the match wait,
 * so its order matters to both. Each builder ends with gui.Mirror, once its last widget is in
 * place.
 */
#include "scenes/gui/operations/OperationScreens.h"

#include "game/MissionManager.h"
#include "platform/audio/AudioSource.h"
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/kit/Flourishes.h"
#include "ui/common/GUIMovRotScal.h"
#include "ui/common/GUIWaiting.h"
#include "ui/operations/GUIOperationButton.h"
#include "ui/operations/WidgetCareerSelectMission.h"
#include "ui/operations/WidgetFighterNeeded.h"
#include "ui/operations/WidgetOnlineSearch.h"
#include "ui/operations/WidgetOperations.h"

namespace {

using namespace Theme;

/// By operation.
constexpr const char* Pictures[] = {"loading_school", "loading_endless", "loading_team", "loading_free",
                                    "loading_naval"};

// One row describes one card. Operation doubles as the index into Pictures, so it must stay within
// that table, and a new row needs a picture at its number.
struct Mode {
    const char* ButtonName;
    int Operation;
    const char* Badge;
    Key Shortcut;
    PadButton PadShortcut;
};

// Row order is card order: with two columns, Endless and Team form the upper row, Free and Naval
// the lower. Badge and shortcuts travel with the mode, so rows can be reordered without touching
// the builder.
constexpr Mode Modes[] = {
    {"Btn Endless", MissionManager::EndlessOperation, "%operations_solo%", Key::Enter, PadButton::A},
    {"Btn Team", MissionManager::TeamOperation, "%operations_teams%", Key::Num2, PadButton::X},
    {"Btn Free", MissionManager::FreeForAllOperation, "%operations_everyone%", Key::Num3, PadButton::Y},
    {"Btn Naval", MissionManager::NavalOperation, "%operations_teams%", Key::Num4, PadButton::RB},
};

/// A picture that darkens toward its foot, where text will stand. It keeps clear of its holder's cut corners.
Sprite& AddIllustration(Parent holder, const std::string& picture, float shadeHeight) {
    Sprite& art = AddPicture(holder, "Picture", picture, Placement::Fill(7));
    // The two fades overlap at the foot. With a shadeHeight of 150 the first covers the lowest 150
    // units and the second the lowest 120, so the strip behind the text is darkened twice.
    AddSprite(art, "Shade", "fade_up", Placement::BottomRow(0, shadeHeight), Night);
    AddSprite(art, "Deep Shade", "fade_up", Placement::BottomRow(0, shadeHeight * 0.8f), Faded(Night, 0.8f));
    return art;
}

Sprite& AddConnectionLight(Parent badge) {
    Widget& socket = AddGroup(badge, "Socket", {Spot::Left, {8, 0}, {26, 26}});
    Sprite& light = AddSprite(socket, "Light", "disc", Placement::Free({0, 0}, {14, 14}));
    auto& pulse = light.GetObject().Add<GUIMovRotScal>();
    // The curve starts and ends at 0.8, so the loop has no visible jump, and both axes share it,
    // so the disc stays round while it swells to 1.15.
    pulse.curvScaleX = pulse.curvScaleY = Curve::Smooth({{0, 0.8f}, {0.6f, 1.15f}, {1.2f, 0.8f}}).Looping();
    return light;
}

// Padlock and plate are children of iconLock, so that one field stands for the whole lock. The
// plate's label starts blank and is kept in lblMinFighter for the card to fill in.
void AddLock(GUIOperationButton& card, Sprite& art) {
    card.iconLock = AddSprite(art, "Lock", "solid", Placement::Fill(), Faded(Night, 0.62f));
    AddIcon(*card.iconLock, "Padlock", "hangar_padlock_shut", {Spot::Center, {0, 62}, {84, 84}});
    Sprite& plate = AddPanel(*card.iconLock, "Plate", {Spot::Center, {0, -2}, {190, 40}});
    card.lblMinFighter =
        AddLabel(plate, "Fighter", "", TextStyle::Value, Placement::Fill(12, 2, 12, 2), Align::Center, Amber);
    AddLabelIcon(*card.lblMinFighter, "icon_jet", Amber);
}

void AddModeCard(WidgetOperations& screen, Widget& body, const Mode& mode, const Placement& place) {
    // Endless is the one mode played without a connection. That decides the button style, the
    // embers and whether the badge shows a light or a pilot.
    const bool online = mode.Operation != MissionManager::EndlessOperation;
    // The button is made without an action because its handler belongs to the card component,
    // which can be added only once the button's object exists.
    Button& button =
        AddButton(body, mode.ButtonName, "", online ? ButtonStyle::Secondary : ButtonStyle::Primary, place, {});
    button.PressedScale = 0.98f;
    auto& card = button.GetObject().Add<GUIOperationButton>();
    card.OperationUID = mode.Operation;
    // The lambda holds a reference to the card, which sits on the button's own object, so the
    // handler and its target belong together.
    button.Clicked += [&card] { card.BtnMain_Clicked(); };
    screen.operationButtons.push_back(card);

    Sprite& art = AddIllustration(button, Pictures[mode.Operation], 150);
    if (!online) {
        // Clipping keeps the embers from drifting outside the picture.
        art.ClipsChildren = true;
        screen.effects.push_back(AddEmbers(art, Placement::BottomRow(0, 80), Faded(Amber, 0.7f)));
    }
    AddLock(card, art);
    // Name and description stack without overlap: the description takes 8 to 40 from the foot and
    // the name 40 to 88, both inside the 120 units that are shaded twice.
    card.lblOperationName =
        Outlined(AddLabel(art, "Mode Name", "", TextStyle::Title, Placement::BottomRow(40, 48, Gap), Align::Left));
    card.lblDescription =
        AddLabel(art, "Description", "", TextStyle::Caption, Placement::BottomRow(8, 32, Gap), Align::Left, Text);

    // The text inset of 34 is the light's socket, 8 in and 26 wide. The pilot icon ends at 32, so
    // either one fits beside the same text.
    Sprite& badge = AddPanel(art, "Badge", {Spot::TopLeft, {10, -10}, {132, 36}});
    AddLabel(badge, "Players", mode.Badge, TextStyle::Small, Placement::Fill(34, 2, 10, 2), Align::Center, Text);
    if (online)
        screen.GreenIcons.push_back(AddConnectionLight(badge));
    else
        AddIcon(badge, "Pilot", "icon_user", {Spot::Left, {12, 0}, {20, 20}}, Amber);
    BindKeys(button, mode.Shortcut, mode.PadShortcut);
}

void AddOperations(GuiScene& gui) {
    constexpr int Columns = 2;
    constexpr float CardHeight = 262;
    auto popup = gui.AddPopup<WidgetOperations>("Operations", POPUP::Operations, "%operations_title%", {1180, 668});
    auto& screen = popup.Screen;
    // The lights in GreenIcons get no tint when they are made. The screen holds both colours to
    // apply to them.
    screen.colGreen = Green;
    screen.colRed = Red;
    screen.lblMMScore =
        AddLabel(popup.Center, "Match Score", "", TextStyle::Small, {Spot::TopLeft, {Margin, -Margin}, {64, 28}});
    // Cards fill row by row. For i = 2, the division gives row 1 and the remainder column 0, so
    // Free starts the second row at 262 + Gap from the top.
    for (int i = 0; i < std::ssize(Modes); ++i) {
        const Placement row = Placement::Row(static_cast<float>(i / Columns) * (CardHeight + Gap), CardHeight);
        AddModeCard(screen, popup.Body, Modes[i], row.Cell(i % Columns, Columns));
    }
    gui.Mirror(popup.Center);
}

void AddFighterNeeded(GuiScene& gui) {
    auto popup =
        gui.AddPopup<WidgetFighterNeeded>("Fighter Needed", POPUP::FighterNeeded, "%operations_locked%", {640, 500});
    auto& screen = popup.Screen;
    // The stage takes the first 196 units and the requirement starts at 208, which leaves 12
    // between them. A change to the stage's height has to move the text as well.
    Sprite& stage = AddPanel(popup.Body, "Stage", Placement::Row(0, 196), PanelStyle::Well);
    AddSprite(stage, "Glow", "glow", Placement::Fill(20, 0, 20, 0), Faded(Cyan, 0.5f));
    screen.icnFighter = AddIcon(stage, "Fighter", "", Placement::Fill(6));
    AddIcon(stage, "Padlock", "hangar_padlock_shut", {Spot::TopLeft, {Gap, -Gap}, {56, 56}});
    screen.lblFighterNeeded = AddParagraph(popup.Body, "Requirement", "", Placement::Row(208, 84));
    Button& ok = AddButton(popup.Body, "Btn OK", "%operations_ok%", ButtonStyle::Primary,
                           {Spot::Bottom, {0, 0}, {260, ButtonHeight}}, [&screen] { screen.btnOK_Clicked(); });
    BindKeys(ok, Key::Enter, PadButton::A);
    gui.Mirror(popup.Center);
}

void AddOnlineSearch(GuiScene& gui) {
    constexpr int PlaneCount = 8;
    constexpr float PlaneSpacing = 72, Rightward = -90;
    auto popup = gui.AddPopup<WidgetOnlineSearch>("Online Search", POPUP::OnlineSearch, "", {760, 580});
    auto& screen = popup.Screen;
    // A match that has been asked for cannot be called off.
    popup.Close.SetActive(false);
    // The popup's own title serves as the operation name, so the screen can rename the popup for
    // the mode being searched.
    screen.lblOperationName = popup.Title;
    // The whole table is copied in its original order, since a picture is found by its operation
    // number.
    screen.OperationPictures.assign(std::begin(Pictures), std::end(Pictures));

    Sprite& art = AddIllustration(AddPanel(popup.Body, "Stage", Placement::Row(0, 372), PanelStyle::Well), "", 150);
    screen.sprOperation = art;
    screen.waiting = AddSpinner(AddGroup(art, "Hub", {Spot::BottomLeft, {Margin, Gap}, {48, 48}}), "Spinner",
                                Placement::Free({0, 0}, {48, 48}));
    // The inset of 88 leaves room for the spinner, which starts at Margin and is 48 wide.
    AddLabel(art, "Searching", "%operations_searching%", TextStyle::Heading, Placement::BottomRow(Gap, 48, 88),
             Align::Left);
    // A found match takes the place of the search, spinner and all: the two must not be read at once.
    Sprite& sign =
        AddSolidPanel(art, "Connecting", Placement::BottomRow(Gap - 8, Touch, Margin - 8), PanelStyle::Selected);
    AddLabelIcon(AddLabel(sign, "Text", "%operations_connecting%", TextStyle::Heading, Placement::Fill(Gap, 4, Gap, 4)),
                 "icon_jet", Amber);
    screen.objConnecting = sign.GetObject();
    screen.FoundSound = screen.GetObject().Add<AudioSource>("match_found");

    screen.colActive = Amber;
    screen.colDeactive = Line;
    Widget& lane = AddGroup(popup.Body, "Planes", Placement::BottomRow(0, Touch));
    for (int i = 0; i < PlaneCount; ++i) {
        // Centres the row on the lane: the planes run from -3.5 * 72 = -252 to +252. Dividing by
        // 2.0f matters, because whole-number division would give 3 instead of 3.5 and shift the
        // row by 36.
        const float x = (static_cast<float>(i) - (PlaneCount - 1) / 2.0f) * PlaneSpacing;
        Sprite& plane = AddSprite(lane, "Plane", "icon_jet", Placement::Free({x, 0}, {52, 52}));
        // A quarter turn clockwise, so that an icon drawn nose up points along the lane.
        plane.GetTransform().SetLocalEuler({0, 0, Rightward});
        screen.Planes.push_back(plane);
    }
    gui.Mirror(popup.Center);
}

void AddCareer(GuiScene& gui) {
    auto& screen = gui.AddSection<WidgetCareerSelectMission>("Career", SECTION::SelectMissionCareer, SECTION::Home);
    Sprite& board =
        AddPanel(AddMainContainer(screen, {Spot::Center, {0, -70}, {760, 440}}), "Board", Placement::Fill());
    // The list supplies both the scroll bar and the holder for its rows. The sample row goes into
    // that holder, and its width of 680 is fixed, so it has to be adjusted by hand if the board or
    // its margin changes.
    const ListParts list = AddList(board, "Career Missions", Placement::Fill(Margin));
    screen.Bar = list.Bar;
    screen.SampleItem =
        AddPanel(list.Items, "Sample", Placement::Free({0, 0}, {680, 96}), PanelStyle::Card).GetObject();
    AddIcon(board, "Emblem", "icon_jet", {Spot::Center, {0, 50}, {128, 128}}, Line);
    AddParagraph(board, "Empty", "%operations_no_career%", {Spot::Center, {0, -70}, {600, 80}});
    AddSectionHeader(AddLeftContainer(screen, 680), "%operations_career%");
    gui.Mirror(screen);
}

}  // namespace

void AddOperationScreens(GuiScene& gui) {
    AddOperations(gui);
    AddFighterNeeded(gui);
    AddOnlineSearch(gui);
    AddCareer(gui);
}
