/*
 * Builds the profile section: a window with tabs above it and four pages inside, for the pilot,
 * the settings, the avatar and the account. All four pages are created at once over the same area,
 * and the screen receives a container for each so that it can switch between them. The page
 * builders then fill those containers, store the changing widgets in WidgetSetting and connect the
 * buttons to its handlers. The containers must therefore be assigned before the page builders run.
 * Avatar cells are the exception to building up front: the screen gets a function that makes one
 * on demand.
 */
#include "ads/AboutUI.h"
#include "scenes/gui/SettingsPanel.h"
#include "scenes/gui/profile/ProfileScreens.h"
#include "ui/common/GUIAvatar.h"
#include "ui/profile/WidgetSetting.h"

using namespace Theme;

namespace {

// TabsHeight is the tab row plus a gap of 12. The section adds it to the window's height, so tabs
// and window share one centred block.
constexpr Vec2 WindowSize{1232, 520}, TabSize{232, Touch};
constexpr float TabsHeight = Touch + 12, PortraitWidth = 340;

Sprite& AddCard(Parent parent, const char* name, const Placement& place) {
    return AddPanel(parent, name, place, PanelStyle::Card);
}

// The edges are given as left, bottom, right and top, each as an anchor and an offset. The caption
// is thus a band 30 high, from 44 to 14 below the card's top, whatever the card's height.
void AddCaption(Widget& card, const char* text, float left) {
    AddLabel(card, "Caption", text, TextStyle::Caption, {{0, left}, {1, -44}, {1, -Margin}, {1, -14}}, Align::Left,
             Cyan);
}

void AddTabs(WidgetSetting& screen, Widget& center) {
    Widget& tabs = AddGroup(center, "Tabs", {Spot::TopRight, {0, 0}, {2 * TabSize.x + Gap, Touch}});
    screen.objTabs = tabs.GetObject();
    // Half the distance between the tab centres. With tabs 232 wide, placing them at -x and +x
    // leaves Gap between them and puts their outer edges on the edges of the group.
    const float x = (TabSize.x + Gap) / 2;
    screen.btnProfile = AddButton(
        tabs, "Tab Profile", "%profile_pilot%", ButtonStyle::Secondary, Placement::Free({-x, 0}, TabSize),
        [&screen] { screen.btnProfile_Clicked(); }, "icon_user");
    screen.btnSetting = AddButton(
        tabs, "Tab Settings", "%hangar_settings%", ButtonStyle::Secondary, Placement::Free({x, 0}, TabSize),
        [&screen] { screen.btnSettings_Clicked(); }, "icon_gear");
    // The marker starts under the profile tab. It is centred 6 above the foot of the tabs and is
    // 44 high, so it reaches 16 below them, across the gap of 12 and 4 into the window.
    screen.icnArrow = AddSprite(tabs, "Marker", "profile_tab", Placement::Free({-x, -Touch / 2 + 6}, {TabSize.x, 44}));
}

void AddPortrait(WidgetSetting& screen, Widget& page) {
    Sprite& niche = AddPanel(page, "Portrait", {{0}, {0}, {0, PortraitWidth}, {1}}, PanelStyle::Well);
    Widget& window = AddGroup(niche, "Window", Placement::Fill(6, ButtonHeight + 2 * Gap, 6, 6));
    // The rays are 460 wide and the window only 340 - 12 = 328, so without clipping they would
    // spill over the frame.
    window.ClipsChildren = true;
    AddRays(window, {Spot::Center, {0, 0}, Vec2(460)}, Faded(Cyan, 0.7f));
    screen.icnAvatarBig = AddIcon(window, "Big Avatar", "", {Spot::Center, {0, 0}, Vec2(256)});
    AddButton(
        niche, "Btn Avatar", "%profile_change_avatar%", ButtonStyle::Secondary,
        Placement::BottomRow(Gap, ButtonHeight, Gap), [&screen] { screen.btnAvatar_Clicked(); }, "icon_user");
}

// The insets count on a row 156 high. Measured from the foot, the score takes 16 to 58, the league
// name 58 to 112 and the caption 112 to 142. On the level card the bar at 28 to 46 replaces the
// score. Changing the row height stretches the name into the difference.
void AddStanding(WidgetSetting& screen, Widget& sheet, const Placement& row) {
    constexpr float Beside = 156;
    const Placement badgePlace{Spot::Left, {Gap, 0}, Vec2(124)};
    Sprite& league = AddCard(sheet, "League Card", row.Cell(0, 2));
    screen.icnTrophy = AddIcon(league, "Badge", "", badgePlace);
    AddCaption(league, "%profile_league%", Beside);
    screen.lblLeagueName =
        AddLabel(league, "League Name", "", TextStyle::Title, Placement::Fill(Beside, 58, Gap, 44), Align::Left);
    screen.lblTrophy =
        AddLabel(league, "Score", "", TextStyle::Heading, Placement::Fill(Beside, 16, Gap, 98), Align::Left, Amber);
    AddLabelIcon(*screen.lblTrophy, "icon_trophy");

    Sprite& level = AddCard(sheet, "Level Card", row.Cell(1, 2));
    screen.lblXPLevel = AddLabel(AddIcon(level, "Badge", "level_badge", badgePlace), "Level", "", TextStyle::Title,
                                 Placement::Fill(28));
    AddCaption(level, "%profile_level%", Beside);
    AddLabel(level, "Next", "%profile_next_level%", TextStyle::Value, Placement::Fill(Beside, 58, Gap, 44),
             Align::Left);
    screen.prgsXP = AddBar(level, "Progress", {{0, Beside}, {0, 28}, {1, -Margin}, {0, 46}});
}

void AddPilotPage(WidgetSetting& screen, Widget& page) {
    constexpr float RowHeight = 106, StandingHeight = 156, ActionWidth = 260;
    AddPortrait(screen, page);
    Widget& sheet = AddGroup(page, "Sheet", Placement::Fill(PortraitWidth + Gap, 0, 0, 0));
    // The right inset is the action button plus a gap on either side, so a long name or code ends
    // before the button. The name and invite cards share both placements and so line up.
    const Placement value = Placement::Fill(Margin, 12, ActionWidth + 2 * Gap, 42);
    const Placement action{Spot::Right, {-Gap, 0}, {ActionWidth, ButtonHeight}};

    Sprite& name = AddCard(sheet, "Name Card", Placement::Row(0, RowHeight));
    AddCaption(name, "%profile_call_sign%", Margin);
    screen.lblUserName = AddLabel(name, "User Name", "", TextStyle::Title, value, Align::Left);
    AddButton(
        name, "Btn Change Name", "%profile_rename%", ButtonStyle::Primary, action,
        [&screen] { screen.btnChangeName_Clicked(); }, "icon_edit");

    AddStanding(screen, sheet, Placement::Row(RowHeight + Gap, StandingHeight));

    // The name and standing cards are measured from the top, this card and the foot row from the
    // bottom. Any spare height therefore falls between the standing and invite cards.
    Sprite& invite = AddCard(sheet, "Invite Card", Placement::BottomRow(ButtonHeight + Gap, RowHeight));
    AddCaption(invite, "%profile_invite_code%", Margin);
    screen.lblUserID = AddLabel(invite, "User Id", "", TextStyle::Title, value, Align::Left, Amber);
    AddButton(
        invite, "Btn Invite", "%profile_invite%", ButtonStyle::Accent, action,
        [&screen] { screen.btnInviteFriend_Clicked(); }, "icon_friends");

    const Placement foot = Placement::BottomRow(0, ButtonHeight);
    AddButton(
        sheet, "Btn Gift Code", "%profile_gift_code%", ButtonStyle::Secondary, foot.Cell(0, 2),
        [&screen] { screen.btnGiftCode_Clicked(); }, "icon_gift");
    AddButton(
        sheet, "Btn Account", "%profile_account%", ButtonStyle::Secondary, foot.Cell(1, 2),
        [&screen] { screen.btnSaveRestore_Clicked(); }, "icon_shield");
}

void AddSettingsPage(GuiScene& gui, Widget& page) {
    constexpr float SideWidth = 272;
    AddSettingsPanel(gui, page, Placement::Fill(0, 0, SideWidth + Gap, 0));
    Sprite& side = AddPanel(page, "Side", {{1, -SideWidth}, {0}, {1}, {1}}, PanelStyle::Well);
    // The bottom inset holds the About button with a gap below and above it, as on the portrait.
    Widget& window = AddGroup(side, "Window", Placement::Fill(6, ButtonHeight + 2 * Gap, 6, 6));
    window.ClipsChildren = true;
    AddRays(window, {Spot::Center, {0, 0}, Vec2(420)}, Faded(Cyan, 0.5f));
    AddIcon(window, "Fighter", "Fighter19", {Spot::Center, {0, 0}, {256, 128}});
    // The handler captures nothing and looks up the About window through GUIManager at the moment
    // of the click, so that window need not exist yet when this page is built.
    AddButton(
        side, "Btn About", "%about_title%", ButtonStyle::Secondary, Placement::BottomRow(Gap, ButtonHeight, Gap),
        [] { GUIManager::Me->About->Open(); }, "icon_info");
}

void AddAvatarPage(WidgetSetting& screen, Widget& page) {
    // FirstCell is a fixed position, while the step between cells depends on Gap. With a Gap of 16
    // the step is 240 and the five columns stand at -480, -240, 0, 240 and 480. A change to the
    // cell size, the gap or the number of columns needs a new FirstCell to keep the grid centred.
    constexpr Vec2 CellSize{224, 208}, FirstCell{-480, 84};
    AddLabel(page, "Heading", "%profile_choose_avatar%", TextStyle::Heading, Placement::Row(0, 44));
    screen.Collumn = 5;
    screen.SmallAvatarDist = CellSize + Vec2(Gap);
    screen.AvatarGrid = AddGroup(page, "Grid").GetObject();
    // Turns an empty object into an avatar cell and returns its component. Each cell is placed at
    // FirstCell, and the column count and distance above are there for spreading them out. The
    // sizes are captured by value because the function is called after this builder has returned.
    screen.SampleSmallAvatar = [=](Object& object) -> GUIAvatar& {
        object.Name = "Avatar Cell";
        Placement::Free(FirstCell, CellSize).Apply(object.Add<Widget>());
        auto& cell = object.Add<GUIAvatar>();
        Button& tile =
            AddButton(object, "Tile", "", ButtonStyle::Quiet, Placement::Fill(), [&cell] { cell.Clicked(); });
        cell.Portrait = AddIcon(tile, "Face", "", Placement::Fill(Gap));
        return cell;
    };
    // The frame has the size and starting place of the first cell, so it can surround any cell
    // once moved there. It is an outline, which leaves the face visible.
    Sprite& frame = AddPanel(page, "Chosen", Placement::Free(FirstCell, CellSize), PanelStyle::Outline);
    frame.Tint = Amber;
    AddIcon(AddIcon(frame, "Seal", "disc", {Spot::TopRight, {-8, -8}, Vec2(44)}, Amber), "Check", "icon_check",
            Placement::Fill(8), Ink);
    screen.icnAvatarBack = frame;
    // Done calls the same handler as the profile tab, so leaving this page and choosing the tab
    // take one path.
    BindKeys(AddButton(
                 page, "Btn Done", "%profile_done%", ButtonStyle::Primary,
                 {Spot::BottomRight, {-8, 0}, {CellSize.x, ButtonHeight}}, [&screen] { screen.btnProfile_Clicked(); },
                 "icon_check"),
             Key::Enter, PadButton::A);
}

// The picture's name also names the card's object. Side 0 is the first half of the page and side 1
// the second.
Sprite& AddAccountCard(Widget& page, int side, const char* picture, const char* title, const char* text) {
    Sprite& card = AddCard(page, picture, Placement::Fill().Cell(side, 2));
    AddSprite(card, "Glow", "glow", {Spot::Top, {0, 30}, Vec2(220)}, Faded(Cyan, 0.35f));
    AddIcon(card, "Picture", picture, {Spot::Top, {0, -Gap}, Vec2(128)});
    AddLabel(card, "Heading", title, TextStyle::Heading, Placement::Row(146, 42, Margin));
    AddParagraph(card, "Text", text, Placement::Row(190, 104, Margin)).Tint = Muted;
    return card;
}

void AddAccountPage(WidgetSetting& screen, Widget& page) {
    // Both cards use these two rows, so the code plate lines up with the code field and Done with
    // Restore. The code row sits one button and one gap above the foot.
    const Placement code = Placement::BottomRow(Margin + ButtonHeight + Gap, ButtonHeight, Margin);
    const Placement foot = Placement::BottomRow(Margin, ButtonHeight, Margin);

    Sprite& keep = AddAccountCard(page, 0, "profile_key", "%profile_your_code%", "%profile_your_code_text%");
    screen.lblUserIDSave = AddLabel(AddPanel(keep, "Plate", code, PanelStyle::Well), "Restore Code", "",
                                    TextStyle::Title, Placement::Fill(8), Align::Center, Amber);
    // Kept in a field because this button and the earlier code occupy the same row, and only one
    // of them can be shown.
    screen.btnCodeDone = AddButton(
        keep, "Btn Done", "%profile_done%", ButtonStyle::Secondary, foot, [&screen] { screen.btnProfile_Clicked(); },
        "icon_check");
    // In the Done button's place, which the Back button stands in for, while there is an earlier account to show.
    Sprite& earlier = AddPanel(keep, "Earlier Code", foot, PanelStyle::Well);
    AddLabel(earlier, "Caption", "%profile_earlier_code%", TextStyle::Caption, Placement::Fill(Gap, 0, 0, 0),
             Align::Left);
    screen.lblEarlierCode =
        AddLabel(earlier, "Code", "", TextStyle::Value, Placement::Fill(0, 0, Gap, 0), Align::Right, Amber);
    screen.objEarlierCode = earlier.GetObject();

    Sprite& restore = AddAccountCard(page, 1, "profile_cloud", "%profile_restore_title%", "%profile_restore_text%");
    // The screen gets the field's display label, not the field itself, as the place to find the
    // typed code.
    screen.lblUserIDRestore = AddField(restore, "Code Field", "%profile_restore_hint%", code).Display;
    BindKeys(AddButton(
                 restore, "Btn Restore", "%profile_restore%", ButtonStyle::Primary, foot,
                 [&screen] { screen.btnManualRecovery_Clicked(); }, "icon_refresh"),
             Key::Enter, PadButton::A);
}

}  // namespace

void AddProfileSection(GuiScene& gui) {
    auto& screen = gui.AddSection<WidgetSetting>("Profile", SECTION::Profile, SECTION::Home);
    gui.Manager.ProfileSetting = screen;
    AddBackdrop(screen, 0.65f);
    AddSectionHeader(AddTopContainer(screen, TopBarHeight + Touch + Gap), "%profile_title%");
    // The window takes the lowest 520 units of this block, which leaves Touch + 12 above it for
    // the tabs.
    Widget& center = AddCenterContainer(screen, {Spot::Center, {0, -42}, WindowSize + Vec2(0, TabsHeight)});
    Sprite& window = AddPanel(center, "Window", Placement::BottomRow(0, WindowSize.y));
    AddTabs(screen, center);

    // The return type is spelled out because a lambda would otherwise deduce a plain Widget and
    // return a copy instead of the page in the tree.
    const auto addPage = [&](const char* name) -> Widget& { return AddGroup(window, name, Placement::Fill(Gap)); };
    screen.contProfile = addPage("Pilot Page");
    screen.contSetting = addPage("Settings Page");
    screen.contAvatar = addPage("Avatar Page");
    screen.contSaveRestore = addPage("Account Page");
    AddPilotPage(screen, *screen.contProfile);
    AddSettingsPage(gui, *screen.contSetting);
    AddAvatarPage(screen, *screen.contAvatar);
    AddAccountPage(screen, *screen.contSaveRestore);
    AddFocusRing(center);
    gui.Mirror(screen);
}
