/*
 * Builds the popups for changing the pilot's name, giving privacy consent and rating the game. The
 * builders lay out the widgets, hand the changing ones to the screen and route every button to one
 * of its handlers. The name popup is the only one with live input: each edit refreshes a preview
 * and then the screen's own checks, which share the OK button's state with the submit handler. The
 * three popups also share one foot row for their buttons and one helper for the main action.
 */
#include "game/DeveloperOnly.h"
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/profile/ProfileScreens.h"
#include "ui/common/GUIInput.h"
#include "ui/common/ShowUnicode.h"
#include "ui/profile/WidgetChangeName.h"
#include "ui/profile/WidgetPrivacyPolicy.h"
#include "ui/profile/WidgetRateUs.h"

using namespace Theme;

namespace {

// The button row at the foot of all three popups, used whole or cut into two or three cells, so
// the buttons keep the same height and position everywhere.
const Placement Foot = Placement::BottomRow(0, ButtonHeight);

// The main button answers to Enter and pad A, so a page should have no more than one of these. The
// action is taken by value and moved into the button.
Button& AddMainAction(Widget& page, const char* name, const char* text, const Placement& place, Action action) {
    Button& button = AddButton(page, name, text, ButtonStyle::Primary, place, std::move(action), "icon_check");
    BindKeys(button, Key::Enter, PadButton::A);
    return button;
}

void AddChangeName(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetChangeName>("Change Name", POPUP::ChangeName, "%profile_name_title%", {680, 470});
    auto& screen = popup.Screen;
    Sprite& tag = AddSprite(popup.Body, "Name Tag", "profile_tag", {Spot::Top, {0, 0}, {448, 126}});
    screen.lblName = Outlined(AddLabel(tag, "Preview", "", TextStyle::Heading, Placement::Fill(28, 14, 28, 66)));
    screen.lblName->ShrinkLimit = 0.35f;

    TextInput& field = AddField(popup.Body, "Name Field", "%profile_name_hint%", Placement::Row(144, ButtonHeight));
    screen.txtInput = field;
    screen.lblInput = field.Display;
    auto& preview = field.GetObject().Add<GUIInput>();
    // GUIInput sits on the field's object but writes to the label on the name tag, so lblName has
    // to be set before this point.
    preview.ShowLable = screen.lblName;
    // A name that cannot be confirmed keeps the keyboard, so that it can be put right without a pointer.
    field.Submitted += [&field, &screen] { field.SetFocus(!screen.btnOK->Interactive); };
    // The preview is redrawn first and the screen's state updated after it, on each change of the
    // text.
    field.Changed += [&preview, &screen] {
        preview.ShowText();
        screen.UpdateGUIInfo();
    };

    screen.lblLength = AddLabel(popup.Body, "Length", "", TextStyle::Caption, Placement::Row(222, 30, 8), Align::Right);
    // Above the NoDebug level, the code units of what is typed, for checking the shaping of a name.
    const Placement leftOfLength{{0, 8}, {1, -252}, {0.72f, 0}, {1, -222}};
    Label& units = AddLabel(popup.Body, "Code Units", "", TextStyle::Caption, leftOfLength, Align::Left);
    units.ShrinkLimit = 0.35f;
    auto& spelling = field.GetObject().Add<ShowUnicode>();
    spelling.UnicodeLable = units;
    // The ShowUnicode component sits on the field, not on this label's object, so it has to be
    // listed separately to be switched off along with the label.
    units.GetObject().Add<DeveloperOnly>().AlsoOff = {spelling};
    screen.FitsColor = Muted;
    screen.TooLongColor = Red;
    // The submit handler above reads btnOK, which is set only here. That works because the handler
    // runs on a later submission, not while the popup is being built.
    screen.btnOK =
        AddMainAction(popup.Body, "Btn OK", "%profile_confirm%", Foot, [&screen] { screen.btnOK_Clicked(); });
    gui.Mirror(popup.Center);
}

void AddPrivacyPolicy(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetPrivacyPolicy>("Privacy", POPUP::PrivacyPolicy, "%about_privacy%", {860, 420});
    auto& screen = popup.Screen;
    AddIcon(popup.Body, "Shield", "profile_shield", {Spot::TopLeft, {0, -10}, Vec2(176)});
    // Both pages use this text area. Its left inset of 200 clears the shield, which is 176 wide,
    // and its bottom inset clears the foot row.
    const Placement text = Placement::Fill(200, ButtonHeight + Gap, 0, 0);

    // Question and details lie over each other in the same body, so the screen holds an object for
    // each page and is meant to show one at a time.
    Widget& question = AddGroup(popup.Body, "Question");
    screen.objFirstPage = question.GetObject();
    AddParagraph(question, "Text", "%profile_consent_text%", text, Align::Left);
    AddButton(question, "Btn More Info", "%profile_more_info%", ButtonStyle::Quiet, Foot.Cell(0, 3),
              [&screen] { screen.btnMoreInfo_Clicked(); });
    AddButton(question, "Btn Decline", "%profile_decline%", ButtonStyle::Secondary, Foot.Cell(1, 3),
              [&screen] { screen.btnDecline_Clicked(); });
    AddMainAction(question, "Btn Accept", "%profile_accept%", Foot.Cell(2, 3),
                  [&screen] { screen.btnAccept_Clicked(); });

    Widget& details = AddGroup(popup.Body, "Details");
    screen.objSecondPage = details.GetObject();
    AddParagraph(details, "Text", "%profile_consent_details%", text, Align::Left);
    AddButton(details, "Btn Back", "%about_back%", ButtonStyle::Secondary, Foot.Cell(0, 2),
              [&screen] { screen.btnBack_Clicked(); });
    AddButton(
        details, "Btn Full Policy", "%profile_full_policy%", ButtonStyle::Accent, Foot.Cell(1, 2),
        [&screen] { screen.btnFullPrivacyPolicy_Clicked(); }, "icon_globe");
    AddFocusRing(popup.Body);
    gui.Mirror(popup.Center);
}

void AddRateUs(GuiScene& gui) {
    constexpr int Stars = 5;
    auto popup = gui.AddPopup<WidgetRateUs>("Rate Us", POPUP::RateUs, "%profile_rate_title%", {680, 410});
    auto& screen = popup.Screen;
    Widget& stars = AddGroup(popup.Body, "Stars", Placement::Row(0, 120, 40));
    // A negative inset makes the glow larger than the row of stars by Margin on each side.
    AddSprite(stars, "Glow", "glow", Placement::Fill(-Margin), Faded(Amber, 0.3f));
    // The stars are plain icons in five equal cells. The answer comes from the two buttons below
    // them.
    for (int star = 0; star < Stars; ++star)
        AddIcon(stars, "Star", "profile_star", Placement::Fill().Cell(star, Stars, 8));
    AddSparkles(stars);
    screen.lblLikegame = AddLabel(popup.Body, "Question", "", TextStyle::Heading, Placement::Row(132, 56));
    AddButton(popup.Body, "Btn Later", "%profile_later%", ButtonStyle::Secondary, Foot.Cell(0, 2),
              [&screen] { screen.btnLater_Clicked(); });
    AddMainAction(popup.Body, "Btn Rate", "%profile_rate%", Foot.Cell(1, 2), [&screen] { screen.btnRate_Clicked(); });
    AddFocusRing(popup.Body);
    gui.Mirror(popup.Center);
}

}  // namespace

void AddProfilePopups(GuiScene& gui) {
    AddChangeName(gui);
    AddPrivacyPolicy(gui);
    AddRateUs(gui);
}
