/*
 * Builds the pause menu and the two popups with the same captions as its ammo and settings
 * buttons. Each builder gets a popup with a screen and a body, fills the body and mirrors the
 * popup's centre. Clicks go to handlers of the screen classes, and the builders themselves decide
 * nothing about the game.
 */
#include "platform/core/Text.h"
#include "scenes/gui/SettingsPanel.h"
#include "scenes/gui/mission/MissionScreens.h"
#include "ui/mission/WidgetPause.h"
#include "ui/mission/WidgetPauseAmmo.h"
#include "ui/mission/WidgetPauseSetting.h"

using namespace Theme;

namespace {

void AddPauseMenu(GuiScene& gui) {
    constexpr float CardWidth = 360;
    auto popup = gui.AddPopup<WidgetPause>("Pause Menu", POPUP::PauseMenu, "%pause_title%", {820, 460});
    WidgetPause& screen = popup.Screen;

    // Anchored to the left edge and stretched over the body's height, with a fixed width of 360.
    // The column of choices starts a margin further on, at 384.
    Sprite& card = AddPanel(popup.Body, "Mission Card", {{0}, {0}, {0, CardWidth}, {1}}, PanelStyle::Well);
    // The 96 left free below hold the divider and two texts: the mission from 16 to 46 and the
    // operation from 46 to 86.
    AddSprite(card, "Sky", "pause_sky", Placement::Fill(2, 96, 2, 2));
    screen.icnFighter = AddIcon(card, "Fighter", "", {Spot::Top, {0, -40}, {336, 168}});
    AddDivider(card, Placement::BottomRow(95, 2), Amber);
    screen.lblOperation = AddLabel(card, "Operation", "", TextStyle::Heading, Placement::BottomRow(46, 40, Gap));
    screen.lblMission = AddLabel(card, "Mission", "", TextStyle::Caption, Placement::BottomRow(16, 30, Gap));

    Widget& column = AddGroup(popup.Body, "Choices", Placement::Fill(CardWidth + Margin, 0, 0, 0));
    float down = 0;
    // Each call takes the current height and moves it on by 72 + 16 = 88, so the buttons lie at 0,
    // 88, 176 and 264 in the order of the calls. The handler is copied into the click's lambda,
    // because the parameter is gone by the time of a click.
    const auto addChoice = [&](const char* name, const char* text, ButtonStyle style, const char* icon,
                               void (WidgetPause::*handler)()) -> Button& {
        const Placement place = Placement::Row(std::exchange(down, down + ButtonHeight + Gap), ButtonHeight);
        return AddButton(
            column, name, text, style, place, [&screen, handler] { (screen.*handler)(); }, icon);
    };
    using enum ButtonStyle;
    BindKeys(addChoice("Btn Resume", "%pause_resume%", Primary, "icon_play", &WidgetPause::btnResume_Clicked),
             Key::Enter, PadButton::A);
    BindKeys(addChoice("Btn Ammo", "%pause_ammo%", Secondary, "icon_ammo", &WidgetPause::btnBuyAmmo_Clicked), Key::None,
             PadButton::X);
    BindKeys(addChoice("Btn Settings", "%pause_settings%", Secondary, "icon_gear", &WidgetPause::btnSetting_Clicked),
             Key::None, PadButton::Y);
    BindKeys(addChoice("Btn Leave", "%pause_leave%", Danger, "icon_exit", &WidgetPause::btnExit_Clicked), Key::None,
             PadButton::Back);
    // Only Resume has a key of its own; the arrow keys reach the others.
    AddFocusRing(column);
    gui.Mirror(popup.Center);
}

// Rows are 80 apart, so kind 2 begins at 160. The row's widgets go into the screen's Rows at the
// same index, which has to be below KindCount.
void AddAmmoRow(WidgetPauseAmmo& screen, Parent body, int kind) {
    constexpr float RowHeight = 72, RowGap = 8;
    const Placement place = Placement::Row(static_cast<float>(kind) * (RowHeight + RowGap), RowHeight);
    Sprite& card = AddPanel(body, "Ammo Row", place, PanelStyle::Card);
    WidgetPauseAmmo::Row& row = screen.Rows[kind];
    row.icnWeapon = AddIcon(card, "Weapon", "", {Spot::Left, {Gap, 0}, {88, 62}});
    row.lblName = AddLabel(card, "Name", "", TextStyle::Value, {Spot::Left, {116, 0}, {190, 40}}, Align::Left);
    // All rows share one handler, which isn't told which slider has moved. The right inset of 150
    // leaves 14 to the well, which ends 12 + 124 = 136 from the edge.
    row.sldAmount = AddSlider(card, "Amount", Placement::Fill(316, 4, 150, 4), [&screen] { screen.Slider_Changed(); });
    Sprite& well = AddPanel(card, "Well", {Spot::Right, {-12, 0}, {124, 48}}, PanelStyle::Well);
    row.lblAmmo = AddLabel(well, "Rounds", "0", TextStyle::Heading, Placement::Fill(8, 0, 8, 0));
}

// One row for each kind from the top, and a footer of three equal cells: the purse, the total and
// the buy button.
void AddAmmoPopup(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetPauseAmmo>("Pause Ammo", POPUP::Pause_BuyAmmo, "%pause_ammo%", {960, 612});
    WidgetPauseAmmo& screen = popup.Screen;
    for (int kind = 0; kind < WidgetPauseAmmo::KindCount; ++kind) AddAmmoRow(screen, popup.Body, kind);

    const Placement footer = Placement::BottomRow(0, ButtonHeight);
    // Makes one footer cell and returns only its price, since the caption doesn't change. In the
    // height of 72 the caption ends at 28 from the top and the price begins at 72 - 44 = 28, so
    // neither can grow without touching the other.
    const auto addSum = [&](int cell, const char* name, const char* caption) -> PriceLabel& {
        Sprite& well = AddPanel(popup.Body, Format("{0} Well", name), footer.Cell(cell, 3), PanelStyle::Well);
        AddLabel(well, "Caption", caption, TextStyle::Small, Placement::Row(6, 22, Gap));
        return AddPriceTag(well, name, Placement::BottomRow(6, 38, Gap));
    };
    screen.lblPrevGoldAmount = addSum(0, "Purse", "%pause_purse%");
    screen.lblGoldAmount = addSum(1, "Total", "%pause_total%");
    Button& buy = AddButton(
        popup.Body, "Btn Buy", "%pause_buy%", ButtonStyle::Primary, footer.Cell(2, 3),
        [&screen] { screen.btnBuyAmmo_Clicked(); }, "icon_cart");
    BindKeys(buy, Key::Enter, PadButton::A);
    gui.Mirror(popup.Center);
}

// The contents come from the shared settings panel, which fills the body; the focus ring goes
// around what that call returns.
void AddSettingsPopup(GuiScene& gui) {
    auto popup =
        gui.AddPopup<WidgetPauseSetting>("Pause Settings", POPUP::Pause_Setting, "%pause_settings%", {960, 612});
    AddFocusRing(AddSettingsPanel(gui, popup.Body, Placement::Fill()));
    gui.Mirror(popup.Center);
}

}  // namespace

void AddPausePopups(GuiScene& gui) {
    AddPauseMenu(gui);
    AddAmmoPopup(gui);
    AddSettingsPopup(gui);
}
