/*
 * Builds the publisher's overlays from shared widget helpers and hands each controller component
 * the widgets it drives. The widgets all hang under the scene's Overlays, and the about panel and
 * the waiting overlay are also registered with the scene's Manager. Only the start-up strip is
 * left active; the rest are switched off here once built. The mask and dialog controllers sit on a
 * separate object that is kept across scene loads.
 */
#include "scenes/ads/PublisherScreens.h"

#include "ads/AboutUI.h"
#include "ads/DialogMgr.h"
#include "ads/GUILoadingAd.h"
#include "ads/InitManager.h"
#include "ads/MaskMgr.h"
#include "ads/kefu.h"
#include "data/Configuration.h"
#include "scenes/gui/GuiScene.h"

using namespace Theme;

namespace {

const Vec2 AboutSize{760, 500}, LegalSize{1040, 660};
// The paragraph has a fixed size and does not follow its window: 930 of the 1040 in LegalSize
// leaves 110 for frame, well and gaps. Narrow both together.
constexpr float LegalTextWidth = 930, LegalTextHeight = 80;
constexpr float LineHeight = 36;

/// A window whose close button does what the back key does.
PopupFrame AddPage(Widget& panel, const std::string& name, std::string title, Vec2 size) {
    PopupFrame page = GuiScene::AddPopupFrame(AddGroup(panel, name), std::move(title), size);
    // The page is switched through the parent of its Center, the same object that the page
    // builders below return, so hiding it here and showing it later act on one object.
    page.Center.GetObject().Parent()->SetActive(false);
    return page;
}

Object& AddAboutPage(Widget& panel, AboutUI& about) {
    const PopupFrame page = AddPage(panel, "About Page", "%about_title%", AboutSize);
    Widget& card = AddPanel(page.Body, "Card", Placement::Fill(0, ButtonHeight + Margin, 0, 0), PanelStyle::Well);
    // The rows are placed by hand: the name ends at 24 + 116 = 140, the tagline runs from 148 to
    // 184, the divider from 194 to 196 and the company from 204 to 240, where the phone row
    // starts. A LineHeight above 46 would push the tagline into the divider.
    AddIcon(card, "Game Name", "wordmark", Placement::Row(24, 116, Margin));
    AddLabel(card, "Tagline", "%about_tagline%", TextStyle::Caption, Placement::Row(148, LineHeight, Margin));
    AddDivider(card, Placement::Row(194, 2, Margin));
    about.companyName = AddLabel(card, "Company", "", TextStyle::Body, Placement::Row(204, LineHeight, Margin));

    // The publisher's state for its phone line shows at most one of these two.
    const std::string phone = Configuration::Text("publisher/phone");
    const Placement phoneRow = Placement::Row(204 + LineHeight, LineHeight, Margin);
    about.telPhone = AddLabel(card, "Phone", phone, TextStyle::Caption, phoneRow).GetObject();
    // Both labels receive the same number, this one through its component while its own text
    // starts empty.
    AddLabel(card, "Service Line", "", TextStyle::Caption, phoneRow).GetObject().Add<kefu>().PhoneNumber = phone;

    const Placement buttons = Placement::BottomRow(0, ButtonHeight);
    // The handlers keep a reference to `about`, which holds because that component lives on the
    // panel above these buttons.
    AddButton(
        page.Body, "Btn Privacy Policy", "%about_privacy%", ButtonStyle::Secondary, buttons.Cell(0, 2),
        [&about] { about.SetPrivacyPanel(); }, "icon_shield");
    AddButton(
        page.Body, "Btn User Agreement", "%about_agreement%", ButtonStyle::Secondary, buttons.Cell(1, 2),
        [&about] { about.SetUserAgreementPanel(); }, "icon_check");
    return *page.Center.GetObject().Parent();
}

struct LegalPage {
    Object& Page;
    Label& Text;
};

LegalPage AddLegalPage(Widget& panel, const std::string& name, std::string title) {
    const PopupFrame page = AddPage(panel, name + " Page", std::move(title), LegalSize);
    Widget& well = AddPanel(page.Body, "Sheet", Placement::Fill(), PanelStyle::Well);
    const ListParts list = AddList(well, "Scroll", Placement::Fill(Gap));
    list.View.Padding = Gap;
    Label& text = AddParagraph(list.Items, name + " Text", "%about_not_loaded%",
                               Placement::Free({0, 0}, {LegalTextWidth, LegalTextHeight}));
    text.FontSize = 20;
    text.ShrinkLimit = 1;
    text.VerticalAlignment = Label::VerticalAlign::Top;
    return {*page.Center.GetObject().Parent(), text};
}

void AddAboutPanel(GuiScene& gui) {
    Widget& panel = AddGroup(gui.Overlays, "About Panel");
    auto& about = panel.GetObject().Add<AboutUI>();
    about.AboutPanel = AddAboutPage(panel, about);

    const LegalPage privacy = AddLegalPage(panel, "Privacy", "%about_privacy%");
    about.PrivacyPanel = privacy.Page;
    // Assigned from right to left, so both members are given the same label.
    about._zcRect = about.zc = privacy.Text;
    const LegalPage agreement = AddLegalPage(panel, "Agreement", "%about_agreement%");
    about.UserAgreementPanel = agreement.Page;
    about._xyRect = about.xy = agreement.Text;

    // Panel and pages are each switched off, so a page shows only when it and the panel are both
    // active.
    panel.SetActive(false);
    gui.Manager.About = about;
}

/// A strip that takes no fingers, because it stays for good when the publisher never answers.
void AddStartUpNotice(GuiScene& gui) {
    Widget& holder = AddGroup(gui.Overlays, "Publisher Start-up");
    Sprite& strip =
        AddSprite(holder, "Start-up Notice", "fade_sides", {Spot::Top, {0, -Gap}, {1000, 44}}, Faded(Night, 0.8f));
    AddLabel(strip, "Notice Text", "%publisher_notice%", TextStyle::Caption, Placement::Fill(), Align::Center, Text);
    // The component sits on the holder and not on the strip, so switching the strip off leaves the
    // component's own object active.
    holder.GetObject().Add<InitManager>().jiankang = strip.GetObject();
}

void AddWaitingOverlay(GuiScene& gui) {
    Widget& overlay = AddGroup(gui.Overlays, "Loading Ad");
    AddBackdrop(overlay);
    Widget& window = AddPanel(overlay, "Window", {Spot::Center, {0, 0}, {440, 200}});
    AddSpinner(window, "Spinner", {Spot::Top, {0, -32}, Vec2(80)});
    AddLabel(window, "Waiting Text", "%publisher_waiting%", TextStyle::Body, Placement::BottomRow(Margin, 44, Margin));
    gui.Manager.LoadingAd = overlay.GetObject().Add<GUILoadingAd>();
    overlay.SetActive(false);
}

void AddMaskAndDialog(GuiScene& gui) {
    Object& kit = Object::Create("Publisher Kit");
    kit.KeepAcrossScenes();

    Widget& mask = AddGroup(gui.Overlays, "Ad Mask");
    AddBackdrop(mask, 0.4f);
    mask.SetActive(false);
    // The controller cannot sit on the mask itself, which starts inactive and hangs under Overlays
    // instead of the kept object.
    kit.Add<MaskMgr>().mask = mask.GetObject();

    Widget& window = AddPanel(gui.Overlays, "Ad Dialog", {Spot::Center, {0, 0}, {520, 96}});
    window.SetActive(false);
    auto& dialog = kit.Add<DialogMgr>();
    dialog.dialog = window.GetObject();
    dialog.info = AddLabel(window, "Dialog Text", "", TextStyle::Heading, Placement::Fill(Gap));
}

}  // namespace

void AddPublisherScreens(GuiScene& gui) {
    AddStartUpNotice(gui);
    AddAboutPanel(gui);
    AddWaitingOverlay(gui);
    AddMaskAndDialog(gui);
}
