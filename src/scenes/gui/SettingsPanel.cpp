/*
 * Lays out the settings as a row of four steering choices above a grid of toggles, and ties each
 * tile to the component that handles its clicks. The helpers split the work: `TilePlace` finds the
 * spot, `AddTile` makes a button without an action, and `AddSwitch` or `AddLevels` adds the faces,
 * the component and the click. Each of these components is told by `PrefName` which setting it
 * works on. The panel depends on a touch pad that already stands under the sections layer.
 */
#include "scenes/gui/SettingsPanel.h"

#include "ui/settings/GUIOnOffAudio.h"
#include "ui/settings/GUIOnOffMusic.h"
#include "ui/settings/GUISteeringChoice.h"
#include "ui/settings/GUIThreeStateGraphics.h"
#include "ui/settings/GUIThreeStateResolution.h"
#include "ui/settings/GUIThreeStateSensitivity.h"

using namespace Theme;

namespace {

constexpr float HeadingHeight = 30, SteeringHeight = 168, TileHeight = 84, TileGap = 12;
// Where the tile grid starts, measured from the panel's top: heading, steering row and one gap,
// which is 198 + `Gap`.
constexpr float TilesDown = HeadingHeight + SteeringHeight + Gap;

void AddSteering(Widget& panel) {
    struct Way {
        const char *Name, *Picture, *Text;
        void (GUISteeringChoice::*Choose)();
    };
    constexpr Way Ways[] = {
        {"Btn Steer Drag", "steer_drag", "%settings_drag%", &GUISteeringChoice::btnControlTouchLook_Clicked},
        {"Btn Steer Joystick", "steer_joystick", "%settings_joystick%", &GUISteeringChoice::btnControlJoystick_Clicked},
        {"Btn Steer Tilt", "steer_tilt", "%settings_tilt%", &GUISteeringChoice::btnControlAccel_Clicked},
        {"Btn Steer Keys", "steer_keys", "%settings_keys%", &GUISteeringChoice::btnControlGamepad_Clicked}};
    AddLabel(panel, "Heading", "%settings_steering%", TextStyle::Small, Placement::Row(0, 22, 4), Align::Left, Cyan);
    auto& choice = panel.GetObject().Add<GUISteeringChoice>();
    // `method` counts along with the table, so the order of `Ways` decides both the column of a
    // button and the index of its marker.
    for (int method = 0; const Way& way : Ways) {
        const Placement place = Placement::Row(HeadingHeight, SteeringHeight).Cell(method, 4, TileGap);
        // The member pointer is copied into the lambda, since `way` and the table are gone when
        // the button is clicked.
        Button& button = AddButton(panel, way.Name, "", ButtonStyle::Quiet, place,
                                   [&choice, choose = way.Choose] { (choice.*choose)(); });
        // Tilt is the one way whose button the component must know by itself; it is told by its
        // handler and not by its position in the table.
        if (way.Choose == &GUISteeringChoice::btnControlAccel_Clicked) choice.TiltButton = button;
        Sprite& marker = AddPanel(button, "Chosen", Placement::Fill(), PanelStyle::Selected);
        AddIcon(marker, "Check", "icon_check", {Spot::TopRight, {-10, -10}, Vec2(26)}, Amber);
        // The count moves on only here, after the cell has been placed with the same number.
        choice.Markers[method++] = marker.GetObject();
        AddIcon(button, "Picture", way.Picture, Placement::Fill(Gap, 50, Gap, 14));
        AddLabel(button, "Name", way.Text, TextStyle::Value, Placement::BottomRow(12, 34, 12));
    }
}

// Rows lie 96 apart, a tile of 84 and a gap of 12: row 2 begins at `TilesDown` + 192 and ends at
// `TilesDown` + 276. `columns` may differ from row to row.
Placement TilePlace(int row, int column, int columns) {
    return Placement::Row(TilesDown + static_cast<float>(row) * (TileHeight + TileGap), TileHeight)
        .Cell(column, columns, TileGap);
}

// The action is left empty; the caller hooks the click up once the component that answers it
// exists.
Button& AddTile(Widget& panel, const char* name, const char* text, const char* icon, const Placement& place) {
    Button& tile = AddButton(panel, name, "", ButtonStyle::Quiet, place, {});
    AddIcon(tile, "Picture", icon, {Spot::Left, {Margin, 0}, Vec2(38)}, Cyan);
    AddLabel(tile, "Name", text, TextStyle::Value, Placement::Fill(78, 0, 170, 0), Align::Left);
    return tile;
}

template <class Switch>
void AddSwitch(Button& tile, const char* setting) {
    // Both faces lie on the same spot, so only one may be active at a time; the tile starts with
    // "On" showing.
    for (const bool on : {true, false}) {
        Sprite& face =
            AddSprite(tile, on ? "On" : "Off", on ? "switch_on" : "switch_off", {Spot::Right, {-Margin, 0}, {92, 46}});
        face.SetActive(on);
    }
    auto& toggle = tile.GetObject().Add<Switch>();
    toggle.PrefName = setting;
    tile.Clicked += [&toggle] { toggle.Toggle(); };
}

template <class Cycle>
Cycle& AddLevels(Button& tile, const char* setting) {
    constexpr const char* Faces[] = {"L", "M", "H"};
    constexpr const char* Texts[] = {"%settings_low%", "%settings_medium%", "%settings_high%"};
    // Three faces share one spot. Face `level` lights the bars up to and including its own number:
    // for "M", level 1, bars 0 and 1 are amber and bar 2 has the line colour.
    for (int level = 0; level < 3; ++level) {
        Widget& face = AddGroup(tile, Faces[level], {Spot::Right, {-Margin, 0}, {132, 52}});
        AddLabel(face, "Level", Texts[level], TextStyle::Value, Placement::Row(0, 32), Align::Center, Amber);
        for (int bar = 0; bar < 3; ++bar)
            AddSprite(face, "Bar", "solid", Placement::BottomRow(4, 8).Cell(bar, 3, 5), bar <= level ? Amber : Line);
        // `GUIThreeStateButton` counts its states from 1 and this loop from 0, hence the + 1. Just
        // the medium face is active at first.
        face.SetActive(level + 1 == GUIThreeStateButton::Medium);
    }
    auto& cycle = tile.GetObject().Add<Cycle>();
    cycle.PrefName = setting;
    tile.Clicked += [&cycle] { cycle.Clicked(); };
    return cycle;
}

}  // namespace

Widget& AddSettingsPanel(GuiScene& gui, Parent parent, const Placement& place) {
    Widget& panel = AddGroup(parent, "Settings Panel", place);
    AddSteering(panel);
    // Sensitivity fills the whole of row 0. `at(0)` takes the first touch pad found under the
    // sections and needs at least one to be there.
    AddLevels<GUIThreeStateSensitivity>(
        AddTile(panel, "Btn Sensitivity", "%settings_sensitivity%", "icon_target", TilePlace(0, 0, 1)), "Sensitivity")
        .lookTouch = gui.Sections.GetObject().GetAllInTree<GUILookTouchPad>().at(0);
    AddSwitch<GUIOnOffAudio>(AddTile(panel, "Btn Sound", "%settings_sound%", "icon_sound", TilePlace(1, 0, 2)),
                             "Audio");
    AddSwitch<GUIOnOffMusic>(AddTile(panel, "Btn Music", "%settings_music%", "icon_music", TilePlace(2, 0, 2)),
                             "Music");
    AddLevels<GUIThreeStateGraphics>(
        AddTile(panel, "Btn Quality", "%settings_quality%", "icon_star", TilePlace(1, 1, 2)), "Quality");
    // Mind the setting names: the resolution goes by "Graphics", while the graphics tile above
    // goes by "Quality".
    AddLevels<GUIThreeStateResolution>(
        AddTile(panel, "Btn Resolution", "%settings_resolution%", "icon_video", TilePlace(2, 1, 2)), "Graphics");
    return panel;
}
