// A page that shows every piece of the layout kit, for judging a change to the theme.

#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "platform/core/World.h"
#include "platform/widgets/Canvas.h"
#include "scenes/gui/MessageBox.h"
#include "support/GameData.h"
#include "ui/common/GUISlot.h"
#include "ui/common/IncomingMessage.h"

using namespace Theme;

namespace {

// Puts one button of each style in a row, with a disabled one beside them, so that a theme's
// states can be compared at a glance. The second argument of Cell is the number of columns: a
// seventh button means changing the 6 in every call here.
void AddButtons(Widget& page) {
    const Placement row = Placement::Row(100, ButtonHeight, Margin);
    Button& fly = AddButton(page, "Fly", "FLY", ButtonStyle::Primary, row.Cell(0, 6), {}, "icon_jet");
    AddShine(fly);
    BindKeys(fly, Key::Enter, PadButton::A);
    AddButton(page, "Secondary", "Settings", ButtonStyle::Secondary, row.Cell(1, 6), {}, "icon_gear");
    AddButton(page, "Accent", "Equip", ButtonStyle::Accent, row.Cell(2, 6), {});
    AddButton(page, "Danger", "Quit", ButtonStyle::Danger, row.Cell(3, 6), {});
    // Shares the style of the Fly button, so that the two differ only in being disabled.
    AddButton(page, "Off", "Claim", ButtonStyle::Primary, row.Cell(4, 6), {}).Interactive = false;
    // The button's own text stays empty because the price tag fills its face. Here the first
    // number is below the second; in AddControls it is above, so the page shows the tag in both
    // cases.
    AddPriceTag(AddButton(page, "Buy", "", ButtonStyle::Quiet, row.Cell(5, 6), {}), "Price", Placement::Fill(12))
        .ShowPrice(1200, 5000);
}

void AddControls(Sprite& panel) {
    // The offsets of these rows are written by hand, so a control that grows taller needs the ones
    // after it moved as well.
    AddBar(panel, "Bar", Placement::Row(Margin, 14, Margin)).SetValue(0.6f);
    AddSlider(panel, "Slider", Placement::Row(48, Touch, Margin)).SetValue(0.4f);
    AddField(panel, "Field", "Pilot name", Placement::Row(120, Touch, Margin));
    AddPriceTag(panel, "Dear", Placement::Row(200, 40, Margin), TextStyle::Value, Align::Left).ShowPrice(9000, 5000);
    AddSpinner(panel, "Spinner", {Spot::BottomRight, {-Margin, Margin}, {44, 44}});
}

void AddCards(Sprite& panel) {
    const ListParts list = AddList(panel, "List", Placement::Fill(Margin), ListDirection::Horizontal);
    float x = 0;
    for (PanelStyle style : {PanelStyle::Selected, PanelStyle::Card, PanelStyle::Well, PanelStyle::Card}) {
        // The position is advanced before it is used, so the cards get 196, 392, 588 and 784; a
        // step of 196 with a width of 180 leaves 16 between neighbours.
        Sprite& card = AddPanel(list.Items, "Card", Placement::Free({x += 196, 0}, {180, 200}), style);
        if (style == PanelStyle::Selected) AddRays(card, Placement::Fill());
        // The card's position doubles as the slot's number, which gives each card a different one
        // to show.
        AddSlot(card).SetData(style == PanelStyle::Selected ? "icon_trophy" : "icon_energy", TruncToInt(x), 100);
    }
}

void AddIcons(Sprite& panel) {
    // Two rows of 22 hold 44 icons, and the list has 42. A further row needs an offset of its own
    // below, since index 44 would land on the cell of index 22.
    constexpr int PerRow = 22;
    int index = 0;
    for (const std::string& name :
         Split("close back check plus left right up down play pause lock unlock gear star info warning clock power "
               "refresh home user friends gift video edit ranking mail cart jet shield speed radar target ammo sound "
               "music globe gamepad exit tip gold xp",
               ' ')) {
        // Index 25, for example, goes to the second row, at 110, in cell 25 % 22 = 3. The name
        // also completes the sprite's name, so an entry in the list must match an "icon_" sprite.
        AddIcon(panel, name, "icon_" + name,
                Placement::Row(index < PerRow ? 30 : 110, 48, Margin).Cell(index % PerRow, PerRow));
        ++index;
    }
}

void BuildGallery() {
    auto& page = Object::Create("Gallery").Add<Canvas>();
    AddPicture(page, "Ground", "loading_hangar");
    AddSectionHeader(page, "LAYOUT KIT", Gap);
    AddButtons(page);
    const Placement middle = Placement::Row(200, 280, Margin);
    AddControls(AddPanel(page, "Controls", middle.Cell(0, 2)));
    AddCards(AddPanel(page, "Cards", middle.Cell(1, 2)));
    AddIcons(AddPanel(page, "Icons", Placement::BottomRow(Margin, 192, Margin)));
    AddMessageBox(page).Init();
}

const Verb galleryVerb("gallery: shows the layout kit in place of the game", [](const Args&) {
    Driver::LaunchInstead([] {
        LoadGameData();
        World::Build(BuildGallery);
    });
});

const Verb messageVerb("message TEXT: shows the message box",
                       [](const Args& args) { IncomingMessage::ShowMessage(0, args.Text(0)); });

}  // namespace
