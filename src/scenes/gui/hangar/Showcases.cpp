/*
 * Builds the missiles and equipments sections of the hangar, two screens with the same furniture:
 * a backdrop, a title and a horizontal list of weapon cards. Furnish lays out a screen and gives
 * it BuildCard as the function that makes a card, so no card is built here. BuildCard assembles
 * the frame, picture, figures and buttons and stores the changing parts in the card, whose click
 * methods the buttons call.
 */
#include "data/GameDic.h"
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/hangar/HangarScreens.h"
#include "ui/hangar/GUIMissileShowCaseScrollItem.h"
#include "ui/hangar/WidgetEquipmentsShowcase.h"

using namespace Theme;

namespace {

using Card = GUIMissileShowCaseScrollItem;

constexpr float CardWidth = 236, CardHeight = 508, CardGap = 12, Inset = 12;
constexpr float HeaderHeight = TopBarHeight + Touch + Gap;

void AddWeaponPicture(Card& card) {
    Sprite& well = AddPanel(card, "Picture", Placement::Row(52, 136, Inset), PanelStyle::Well);
    AddSprite(well, "Grid", "hangar_blueprint", Placement::Fill(4));
    card.icnMain = AddIcon(well, "Weapon", "", Placement::Fill(Inset, 8, Inset, 8));
    card.lblAmmo =
        Outlined(AddLabel(well, "Ammo", "", TextStyle::Value, Placement::BottomRow(4, 30, Inset), Align::Right));
    AddLabelIcon(*card.lblAmmo, "icon_ammo", Muted);

    // Added after the weapon and the ammo count, to dim them. The padlock and the trophy label are
    // its children, so switching icnLock shows or hides the whole locked look.
    Sprite& lock = AddPanel(well, "Lock", Placement::Fill(), PanelStyle::Flat);
    lock.Tint = Faded(Night, 0.6f);
    AddIcon(lock, "Padlock", "icon_lock", {Spot::TopLeft, {10, -10}, Vec2(32)});
    card.lblUnlockScore = Outlined(AddLabel(lock, "Trophies Needed", "", TextStyle::Value,
                                            {Spot::BottomLeft, {Inset, 4}, {136, 30}}, Align::Left, Amber));
    AddLabelIcon(*card.lblUnlockScore, "icon_trophy");
    card.icnLock = lock;
}

void AddFigures(Card& card) {
    constexpr float RowHeight = 38;
    // Starts 8 below the picture, which ends at 52 + 136 = 188. Four rows of 38 end at 348,
    // leaving 160 of the card's 508 for the two buttons. Another row would leave 122.
    float down = 196;
    // Adds the next row and moves down past it, so the order of the calls is the order on the
    // card. The return type is spelled out because a plain lambda would return the label by value,
    // and the card needs the one on screen.
    const auto add = [&](const char* name, const char* text, const char* icon) -> Label& {
        Widget& row = AddGroup(card, name, Placement::Row(down, RowHeight, Inset + 6));
        down += RowHeight;
        AddLabelIcon(AddLabel(row, "Caption", text, TextStyle::Caption, Placement::Fill(0, 0, 60, 0), Align::Left),
                     icon, Cyan);
        // Lies half below the row's edge, on the border with the next row.
        AddDivider(row, Placement::BottomRow(-1, 2), Faded(Line, 0.6f));
        return AddLabel(row, "Value", "", TextStyle::Value, {Spot::Right, {0, 0}, {60, RowHeight}}, Align::Right);
    };
    card.lblDamage = add("Damage", "%hangar_damage%", "icon_warning");
    card.lblSpeed = add("Speed", "%hangar_speed%", "icon_speed");
    card.lblRate = add("Rate", "%hangar_rate%", "icon_clock");
    card.lblTracking = add("Tracking", "%hangar_tracking%", "icon_target");
}

void AddCardButtons(Card& card) {
    auto& buy =
        AddButton(card, "Btn Buy Ammo", "", ButtonStyle::Secondary,
                  Placement::BottomRow(Inset + Touch + 8, Touch, Inset), [&card] { card.btnBuyAmmo_Clicked(); });
    card.lblPackSize = AddLabel(buy, "Pack", "", TextStyle::Value, Placement::Fill(14, 6, 100, 4), Align::Left);
    AddLabelIcon(*card.lblPackSize, "icon_ammo");
    card.lblAmmoCost = AddPriceTag(buy, "Cost", Placement::Fill(114, 6, Gap, 4), TextStyle::Value, Align::Right);

    const Placement foot = Placement::BottomRow(Inset, Touch, Inset);
    card.btnEquipt = AddButton(card, "Btn Equip", "%hangar_equip%", ButtonStyle::Accent, foot,
                               [&card] { card.btnEquipt_Clicked(); });
    // One button serves both states: the lock changes its caption and style, while a click still
    // goes to btnEquipt_Clicked. The capture refers to the button itself, not to the card's
    // handle.
    card.LockShown += [&equip = *card.btnEquipt](bool locked) {
        CaptionOf(equip).Text = GameDic::st(locked ? "%hangar_unlock%" : "%hangar_equip%");
        Restyle(equip, locked ? ButtonStyle::Secondary : ButtonStyle::Accent);
    };
    // Takes the same place as the equip button, so it covers that button whenever objEquipted is
    // shown.
    AddLabelIcon(AddLabel(*card.objEquipted, "Sign", "%hangar_equipped%", TextStyle::Value, foot, Align::Center, Amber),
                 "icon_check", Amber);
}

Card& BuildCard(Object& object) {
    object.Name = "Weapon Card";
    auto& face = object.Add<Sprite>();
    face.Place({0, 0}, {CardWidth, CardHeight});
    Restyle(face, PanelStyle::Card);
    auto& card = object.Add<Card>();
    // Must be set before AddCardButtons, which puts the equipped sign inside it.
    card.objEquipted = AddPanel(card, "Equipped", Placement::Fill(), PanelStyle::Selected).GetObject();
    card.lblName = AddLabel(card, "Name", "", TextStyle::Heading, Placement::Row(8, 42, Gap));
    AddWeaponPicture(card);
    AddFigures(card);
    AddCardButtons(card);
    return card;
}

void Furnish(GuiScene& gui, WidgetMissilesShowcase& screen) {
    // The last card has no gap after it, so one is taken off, and 2 are added as slack. Three
    // cards, for example, would need 3 * 248 - 12 + 2 = 734.
    constexpr float ListWidth = WidgetMissilesShowcase::RowCount * (CardWidth + CardGap) - CardGap + 2;
    AddBackdrop(screen);
    Widget& main = AddMainContainer(screen, Placement::Fill(0, 0, 0, HeaderHeight));
    const ListParts list =
        AddList(main, "Weapons", {Spot::Center, {0, 0}, {ListWidth, CardHeight + Gap}}, ListDirection::Horizontal);
    screen.ScrlviewMissiles = list.View;
    screen.ScrollBar = list.Bar;
    screen.SampleScrollItem = BuildCard;
    // The step from one card to the next, 248. It has to follow the card width and gap used for
    // ListWidth, or the visible row no longer holds whole cards.
    screen.ItemDistant = CardWidth + CardGap;
    screen.lblTitle = AddSectionHeader(AddLeftContainer(screen, 660), "", TopBarHeight + 8);
    gui.Mirror(screen);
}

}  // namespace

void AddShowcases(GuiScene& gui) {
    // Stored first because the next line reads it back. The equipments screen is furnished through
    // the same function but is not stored in the manager here.
    gui.Manager.MissileShowcase = gui.AddSection<WidgetMissilesShowcase>("Missiles", SECTION::Missiles, SECTION::Home);
    Furnish(gui, *gui.Manager.MissileShowcase);
    Furnish(gui, gui.AddSection<WidgetEquipmentsShowcase>("Equipments", SECTION::Equipments, SECTION::Home));
}
