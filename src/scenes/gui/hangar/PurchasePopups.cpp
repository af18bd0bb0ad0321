/*
 * Builds three hangar popups that sell ammo, energy and an early unlock. They share one layout: a
 * lit picture at the top left, the details beside it, and a bottom row split into two cells. Each
 * builder stores the labels that change in the popup's screen object and sends button clicks to
 * that object's methods. Mirror runs last, once the popup's widgets are in place.
 */
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/hangar/HangarScreens.h"
#include "ui/hangar/WidgetBuyAmmo.h"
#include "ui/hangar/WidgetFillEnergy.h"
#include "ui/hangar/WidgetUnlockSooner.h"

using namespace Theme;

namespace {

constexpr float ArtWidth = 220, ArtHeight = 180;
const Placement ArtPlace{Spot::TopLeft, {0, 0}, {ArtWidth, ArtHeight}};
// Runs from Margin right of the picture to the body's right edge, and from 180 below the top up to
// the top, so it keeps the picture's height and takes whatever width is left.
const Placement BesideArt{{0, ArtWidth + Margin}, {1, -ArtHeight}, {1}, {1}};
const Placement Foot = Placement::BottomRow(0, ButtonHeight);

/// The lit niche in which a popup shows what it sells.
Sprite& AddNiche(Widget& body, Color light) {
    Sprite& niche = AddPanel(body, "Niche", ArtPlace, PanelStyle::Well);
    Widget& window = AddGroup(niche, "Window", Placement::Fill(6));
    // The rays reach 50 beyond the window on every side, so without clipping they would spill over
    // the niche's rim and the text beside it.
    window.ClipsChildren = true;
    AddRays(window, Placement::Fill(-50), Faded(light, 0.7f));
    return niche;
}

/// A row with the price on one side and the button that pays it on the other.
PriceLabel& AddCheckout(Widget& body, const char* name, const char* text, const char* icon, Action pay) {
    BindKeys(AddButton(body, name, text, ButtonStyle::Primary, Foot.Cell(1, 2), std::move(pay), icon), Key::Enter,
             PadButton::A);
    return AddPriceTag(AddPanel(body, "Till", Foot.Cell(0, 2), PanelStyle::Well), "Price", Placement::Fill(12),
                       TextStyle::Title);
}

void AddBuyAmmo(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetBuyAmmo>("Buy Ammo", POPUP::BuyAmmo, "", {700, 400});
    // The callbacks below keep a reference to this object after the function returns, so it must
    // live as long as the buttons do.
    auto& screen = popup.Screen;
    screen.lblTitle = popup.Title;
    Sprite& niche = AddNiche(popup.Body, Cyan);
    // The three icons fill the same rectangle, so they overlap if more than one is shown.
    screen.icnMain = AddIcon(niche, "Weapon", "", Placement::Fill(Gap));
    screen.icnAntiMissile = AddIcon(niche, "Flares", "Missile 16", Placement::Fill(Gap));
    screen.icnSupport = AddIcon(niche, "Support", "Missile 17", Placement::Fill(Gap));

    Widget& order = AddGroup(popup.Body, "Order", BesideArt);
    AddLabel(order, "Caption", "%hangar_amount%", TextStyle::Caption, Placement::Row(0, 30));
    // Ends 28 + 84 = 112 below the top of the 180 high group, which leaves 68 for the slider.
    screen.lblAmmo = AddLabel(order, "Amount", "", TextStyle::Display, Placement::Row(28, 84));
    screen.sldrMain = AddSlider(order, "Packs", Placement::BottomRow(0, Touch), [&screen] { screen.SliderChanged(); });
    screen.lblGoldAmount =
        AddCheckout(popup.Body, "Btn Buy", "%hangar_buy%", "icon_cart", [&screen] { screen.btnBuyAmmo_Clicked(); });
    gui.Mirror(popup.Center);
}

void AddFillEnergy(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetFillEnergy>("Fill Energy", POPUP::FillEnergy, "%hangar_energy_title%", {700, 400});
    auto& screen = popup.Screen;
    AddIcon(AddNiche(popup.Body, Cyan), "Cell", "hangar_fuel_cell", Placement::Fill(10));
    AddParagraph(popup.Body, "Text", "%hangar_energy_text%", BesideArt, Align::Left);

    // AddCheckout does not fit here, as there are two ways to refill: the price sits inside the
    // paying button, and Enter and A go to the video instead.
    auto& pay = AddButton(popup.Body, "Btn Pay", "", ButtonStyle::Secondary, Foot.Cell(0, 2),
                          [&screen] { screen.btnChargeAll_Clicked(); });
    AddLabel(pay, "Refill", "%hangar_refill%", TextStyle::Value, Placement::Fill(Margin, 6, 160, 4), Align::Left);
    screen.lblSpendAmount =
        AddPriceTag(pay, "Price", Placement::Fill(160, 6, Margin, 4), TextStyle::Heading, Align::Right);
    BindKeys(AddButton(
                 popup.Body, "Btn Video", "%hangar_watch_video%", ButtonStyle::Primary, Foot.Cell(1, 2),
                 [&screen] { screen.btnTapsell_Clicked(); }, "icon_video"),
             Key::Enter, PadButton::A);
    gui.Mirror(popup.Center);
}

void AddUnlockSooner(GuiScene& gui) {
    auto popup =
        gui.AddPopup<WidgetUnlockSooner>("Unlock Sooner", POPUP::UnlockSooner, "%hangar_unlock_title%", {700, 400});
    auto& screen = popup.Screen;
    AddIcon(AddNiche(popup.Body, Amber), "Padlock", "hangar_padlock", Placement::Fill(14));
    Widget& texts = AddGroup(popup.Body, "Texts", BesideArt);
    // Ends at 8 + 92 = 100, just where the offer begins; the offer ends at 172 of 180.
    screen.lblMain = AddParagraph(texts, "Requirement", "", Placement::Row(8, 92), Align::Left);
    AddParagraph(texts, "Offer", "%hangar_unlock_text%", Placement::Row(100, 72), Align::Left).Tint = Muted;
    screen.lblSpendAmount = AddCheckout(popup.Body, "Btn Unlock", "%hangar_unlock%", "icon_unlock",
                                        [&screen] { screen.btnUnlock_Clicked(); });
    gui.Mirror(popup.Center);
}

}  // namespace

void AddPurchasePopups(GuiScene& gui) {
    AddBuyAmmo(gui);
    AddFillEnergy(gui);
    AddUnlockSooner(gui);
}
