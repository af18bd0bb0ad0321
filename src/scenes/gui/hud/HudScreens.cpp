/*
 * Assembles the in-flight screen from containers and hands its widgets to the code that drives
 * them. AddHudScreens works through three layers: the touch reader in the underlay, the strike
 * screen as a section, and the connection sign among the overlays. AddStrikeScreen calls the
 * builders of HudParts.h, which fill in the fields of one shared WidgetStrike. Their order counts,
 * since a later widget is drawn over an earlier one.
 */
#include "scenes/gui/hud/HudScreens.h"

#include "combat/InputControls.h"
#include "game/MissionManager.h"
#include "net/PacketManager.h"
#include "platform/widgets/Atlas.h"
#include "scenes/gui/MessageBox.h"
#include "scenes/gui/hud/HudParts.h"
#include "ui/common/IncomingMessage.h"
#include "ui/hud/GUINoConnection.h"
#include "ui/hud/touch/GUIFreeTouch.h"

using namespace Theme;

namespace {

// The cell stands 10 in from its side: with side.x at 0 the offset is 0.5 * 20 = 10, and with
// side.x at 1 it is -10.
Label& AddGauge(Widget& panel, const char* name, const char* caption, Vec2 side) {
    Widget& cell = AddGroup(panel, name, {side, {(0.5f - side.x) * 20, 0}, {92, 56}});
    AddLabel(cell, "Caption", caption, TextStyle::Small, Placement::Row(5, 20)).FontSize = 14;
    return AddLabel(cell, "Value", "0", TextStyle::Value, Placement::BottomRow(4, 28));
}

void AddGauges(Widget& bottom, WidgetStrike& screen) {
    Sprite& panel = AddPanel(bottom, "Gauges", {Spot::Bottom, {0, HudMargin}, {400, 56}});
    screen.lblSpeed = AddGauge(panel, "Speed", "%hud_speed%", Spot::Left);
    screen.lblAltitude = AddGauge(panel, "Altitude", "%hud_altitude%", Spot::Right);

    // Centred, it runs from 112 to 288 of the panel's 400. The gauges take 10 to 102 and 298 to
    // 390, which leaves 10 between neighbours.
    Widget& health = AddGroup(panel, "Health", {Spot::Center, {0, 0}, {176, 56}});
    Sprite& jet = AddIcon(health, "Jet", "icon_jet", {Spot::Left, {0, 0}, Vec2(38)});
    screen.lblHealth = AddLabel(health, "Value", "0", TextStyle::Value, {Spot::TopRight, {0, -4}, {130, 28}});
    screen.prgHealth = AddBar(health, "Bar", {Spot::BottomRight, {0, 10}, {130, 12}});
    screen.sprHealthes = {jet, screen.prgHealth->Foreground};
    screen.colDefaultHealth = Green;
    screen.colWarningHealth = Amber;
    screen.colCriticalHealth = Red;
}

void AddStrikeScreen(GuiScene& gui, MissionManager& mission) {
    auto& screen = gui.AddSection<WidgetStrike>("Strike", SECTION::Strike);
    Widget& main = AddMainContainer(screen);
    Widget& left = AddLeftContainer(screen, 220);
    Widget& top = AddTopContainer(screen, 130);
    Widget& bottom = AddBottomContainer(screen, 80);
    Widget& right = AddRightContainer(screen, 420);

    AddRadar(left, screen);
    AddKillTable(gui, left, screen, mission);
    AddOperationPanels(gui, top, screen);
    AddGauges(bottom, screen);
    AddKillFeed(gui, right, screen);
    // Has to come before AddTargeting, which gives this label to the fighting HUD although it sits
    // among the buttons.
    Label& salvoReady = AddFlightButtons(right, screen);

    AddDamageEffects(AddGroup(main, "Damage"));
    // The flight input is looked up in the mission's own tree, so an InputControls must be there
    // before this screen is built. If there are several, the first gets the pads.
    AddSteeringPads(main, *mission.GetObject().GetAllInTree<InputControls>().at(0));
    AddAlerts(gui, main, mission);
    AddAnnouncements(main, screen);
    AddSteeringHint(main, screen);
    // The markers come after the panels and buttons, so that no target hides behind them.
    AddTargeting(AddGroup(AddMainContainer(screen), "Targeting"), screen, salvoReady);
    IncomingMessage& message = AddMessageBox(screen);
    screen.MissionIncomingMessage = message;
    // The instructor's portrait and words follow the direction of reading.
    gui.Mirror(*message.GetObject().Find("Panel")->Get<Sprite>());
}

void AddFreeTouch(Widget& layer) {
    Widget& area = AddGroup(layer, "Free Touch");
    area.Touchable = true;
    auto& reader = area.GetObject().Add<GUIFreeTouch>();
    reader.TapDuration = 0.2f;  // a click of the mouse is slower than a tap
    reader.Sensitivity = 0.45f;
    reader.Smoothing = 12;
}

GUINoConnection& AddNoConnectionSign(GuiScene& gui) {
    constexpr int Bars = 4;
    // In a corner: its time stands still while the game is paused, and it must not cover a message for that long.
    Sprite& panel = AddPanel(gui.Overlays, "No Connection", {Spot::BottomLeft, {8, 8}, {240, 44}});
    AddPanel(panel, "Rim", Placement::Fill(), PanelStyle::Outline).Tint = Faded(Red, 0.8f);
    auto& sign = panel.GetObject().Add<GUINoConnection>();
    for (int index = 0; index < Bars; ++index) {
        const auto step = static_cast<float>(index);
        // Bars 6 wide start at 18, 27, 36 and 45 and are 6, 12, 18 and 24 high. The last ends at
        // 51, clear of the text, which starts at 60.
        Sprite& bar = AddSprite(panel, "Bar", Atlas::Solid, {Spot::BottomLeft, {18 + 9 * step, 10}, {6, 6 + 6 * step}},
                                Faded(Muted, 0.35f));
        // The faint bar stays as a background; the sign gets just the red fills, from the lowest
        // to the highest.
        sign.Antennas.push_back(AddSprite(bar, "Lit", Atlas::Solid, Placement::Fill(), Red).GetObject());
    }
    AddLabel(panel, "Text", "%hud_no_connection%", TextStyle::Caption, Placement::Fill(60, 4, 12, 4), Align::Center,
             Text);
    gui.Mirror(panel);
    sign.Hide();
    return sign;
}

}  // namespace

void AddHudScreens(GuiScene& gui, MissionManager& mission, PacketManager& requests) {
    AddFreeTouch(gui.Underlay);
    AddStrikeScreen(gui, mission);
    requests.NoConnection = AddNoConnectionSign(gui);
}
