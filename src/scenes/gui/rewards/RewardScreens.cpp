/*
 * Builds the popups for the daily reward, for entering a gift code, for announcing one and for the
 * invite code, and calls the builder of the wheel of fortune. The helpers at the top supply the
 * shared look: a lit niche with art, a row with a code field and its button, and a ticket that
 * displays a code. Each builder places its widgets, leaves their handles in the screen component
 * and mirrors the popup once its contents are in place. For the daily reward most handles go to a
 * second component on the popup's body, which also receives the click.
 */
#include "scenes/gui/rewards/RewardScreens.h"

#include "data/GameClient.h"
#include "platform/core/Text.h"
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/kit/Flourishes.h"
#include "ui/rewards/WidgetDailyReward.h"
#include "ui/rewards/WidgetGiftCode.h"
#include "ui/rewards/WidgetGiftCodePopup.h"
#include "ui/rewards/WidgetInviteCode.h"

using namespace Theme;

namespace {

constexpr float ArtWidth = 220, ArtHeight = 200;
const Placement ArtPlace{Spot::TopLeft, {0, 0}, {ArtWidth, ArtHeight}};
// The rest of the width to the right of the art, with the same top and the same height of 200.
const Placement BesideArt{{0, ArtWidth + Margin}, {1, -ArtHeight}, {1}, {1}};
const Placement MainButtonPlace{Spot::Bottom, {0, 0}, {320, ButtonHeight}};

// The rays go into an inner window that clips its children, so they may be far larger than the
// panel. The outer panel is returned, so that whatever the caller adds lies over the rays and is
// not cut off.
Sprite& AddLitPanel(Widget& body, const Placement& place, const Placement& rays, Color light) {
    Sprite& panel = AddPanel(body, "Niche", place, PanelStyle::Well);
    Widget& window = AddGroup(panel, "Window", Placement::Fill(6));
    window.ClipsChildren = true;
    AddRays(window, rays, light);
    return panel;
}

void AddArt(Widget& body, const char* sprite, Color light) {
    // The window measures 208 by 188 inside its border of 6. Rays that reach 50 beyond it on each
    // side have their ends hidden by the clipping.
    Sprite& niche = AddLitPanel(body, ArtPlace, Placement::Fill(-50), light);
    AddSparkles(AddIcon(niche, "Art", sprite, Placement::Fill(Margin)));
}

// Appends one entry to each of the box's three lists, so entry `day` belongs to that day only if
// the days are added once each, in rising order from 0. Names and captions count from 1: day 0
// uses the text "%rewards_day_1%".
void AddDay(GUIDailyRewardBig& box, Widget& ladder, int day) {
    constexpr int Days = GameClient::RewardDays;
    Sprite& card = AddPanel(ladder, Format("Day {0}", day + 1), Placement::Fill().Cell(day, Days), PanelStyle::Card);
    Sprite& today = AddPanel(card, "Today", Placement::Fill(), PanelStyle::Selected);
    AddSprite(today, "Glow", "glow", Placement::Fill(4), Faded(Amber, 0.45f));
    box.TodayMarks.push_back(today.GetObject());
    AddLabel(card, "Caption", Format("%rewards_day_{0}%", day + 1), TextStyle::Caption, Placement::Row(8, 32, 8));
    // The first day shows gold, the last a chest and those between coins. The art grows by 14 a
    // day, from 56 on day 0 to 98 on day 3, so a longer ladder needs room for larger icons.
    const char* art = day == 0 ? "icon_gold" : day == Days - 1 ? "reward_chest" : "reward_coins";
    AddIcon(card, "Gold", art, {Spot::Center, {0, 2}, Vec2(static_cast<float>(56 + 14 * day))});
    box.lblRewards.push_back(
        AddLabel(card, "Amount", "", TextStyle::Heading, Placement::BottomRow(8, 38, 8), Align::Center, Amber));
    // Sits 8 beyond the card's corner, so that the tick overlaps the edge and leaves the art
    // clear.
    Sprite& taken = AddSprite(card, "Taken", "disc", {Spot::TopRight, {8, 8}, Vec2(38)}, Green);
    AddIcon(taken, "Tick", "icon_check", Placement::Fill(7), Night);
    box.TakenMarks.push_back(taken.GetObject());
}

void AddDailyReward(GuiScene& gui) {
    auto popup =
        gui.AddPopup<WidgetDailyReward>("Daily Reward", POPUP::DailyRewardPopup, "%rewards_daily_title%", {880, 620});
    gui.Manager.DailyReward = popup.Screen;
    // The box lives on the body's own object and so lasts as long as the popup's contents, which
    // the button's handler below depends on.
    auto& box = popup.Body.GetObject().Add<GUIDailyRewardBig>();
    popup.Screen.GuiRewardBig = box;

    Sprite& banner = AddLitPanel(popup.Body, Placement::Row(0, 150), {Spot::Center, {0, 0}, Vec2(640)}, Amber);
    // The offset points from each side towards the centre, so one expression moves both gifts
    // inwards by the same distance.
    for (const Vec2 side : {Spot::Left, Spot::Right})
        AddSparkles(AddIcon(banner, "Gift", "reward_gift", {side, (Spot::Center - side) * 96.0f, Vec2(120)}));
    // Both figures take the same place in the banner and start hidden, so one at most should be
    // switched on. The caption is a child of its figure, from 38 to 2 above its top, and appears
    // and disappears with it.
    const auto addFigure = [&](const char* name, const char* caption, Color color) -> Label& {
        Label& figure = Outlined(
            AddLabel(banner, name, "", TextStyle::Display, {Spot::Bottom, {0, 12}, {440, 84}}, Align::Center, color));
        Outlined(AddLabel(figure, "Caption", caption, TextStyle::Value, Placement::Row(-38, 36)));
        figure.SetActive(false);
        return figure;
    };
    box.lblCountdown = addFigure("Countdown", "%rewards_next_in%", Text);
    Label& paid = addFigure("Paid", "%rewards_today%", Amber);
    box.lblRewardAmount = paid;
    // The icon and the sparks are children of the figure as well, so they stay hidden until the
    // paid amount is shown.
    AddLabelIcon(paid, "icon_gold");
    AddSparkBurst(paid, {Spot::Center, {0, 0}, Vec2(40)}, Amber);

    Widget& ladder = AddGroup(popup.Body, "Ladder", Placement::Row(172, 196));
    // The order matters here, as AddDay fills the box's lists by appending.
    for (int day = 0; day < GameClient::RewardDays; ++day) AddDay(box, ladder, day);
    box.prgReward = AddBar(popup.Body, "Progress", Placement::Row(384, 16, 76), Amber);

    Button& ok = AddButton(popup.Body, "Btn OK", "%rewards_ok%", ButtonStyle::Primary, MainButtonPlace,
                           [&box] { box.btnOK_Clicked(); });
    box.lblOK = CaptionOf(ok);
    // A second caption over the button's own. Both handles go to the box, which has to keep one of
    // them hidden.
    box.lblGather =
        AddLabel(ok, "Gather", "%rewards_collect%", TextStyle::Heading, Placement::Fill(6), Align::Center, Ink);
    BindKeys(ok, Key::Enter, PadButton::A);
    gui.Mirror(popup.Center);
}

/// The field and the button that redeems what is in it, along the foot of a popup.
template <class T>
void AddCodeRow(PopupParts<T>& popup, const char* hint) {
    // The field ends this width and a Gap before the right edge, so the two cannot overlap. `T`
    // can be any screen that has `lblInput` and `btnRedeem_Clicked`.
    constexpr float ButtonWidth = 240;
    // Captures the screen rather than `popup`, which is a local of the caller and gone before the
    // button can be pressed.
    const Action redeem = [&screen = popup.Screen] { screen.btnRedeem_Clicked(); };
    popup.Screen.lblInput =
        AddField(popup.Body, "Code Field", hint, {{0}, {0}, {1, -ButtonWidth - Gap}, {0, ButtonHeight}});
    BindKeys(AddButton(popup.Body, "Btn Redeem", "%rewards_redeem%", ButtonStyle::Primary,
                       {Spot::BottomRight, {0, 0}, {ButtonWidth, ButtonHeight}}, redeem),
             Key::Enter, PadButton::A);
}

/// A code to be read out, under its caption.
Label& AddTicket(Widget& parent, const char* caption, Color color) {
    // In a height of 92 the caption runs from 6 to 36 below the top, and the code starts at 92 - 8
    // - 48 = 36, so they meet without overlapping.
    Sprite& ticket = AddPanel(parent, "Ticket", Placement::BottomRow(0, 92), PanelStyle::Card);
    AddLabel(ticket, "Caption", caption, TextStyle::Caption, Placement::Row(6, 30, Gap));
    return AddLabel(ticket, "Code", "", TextStyle::Title, Placement::BottomRow(8, 48, Gap), Align::Center, color);
}

void AddGiftCode(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetGiftCode>("Gift Code", POPUP::GiftCode, "%rewards_gift_title%", {740, 420});
    AddArt(popup.Body, "reward_gift", Amber);
    AddParagraph(popup.Body, "Text", "%rewards_gift_text%", BesideArt, Align::Left);
    AddCodeRow(popup, "%rewards_gift_hint%");
    gui.Mirror(popup.Center);
}

void AddGiftAnnouncement(GuiScene& gui) {
    auto popup =
        gui.AddPopup<WidgetGiftCodePopup>("Gift News", POPUP::GiftCodePopup, "%rewards_news_title%", {740, 420});
    auto& screen = popup.Screen;
    AddArt(popup.Body, "reward_gift", Amber);
    Widget& texts = AddGroup(popup.Body, "Texts", BesideArt);
    // The text takes the upper 100 of the 200 beside the art and the ticket the lower 92, leaving
    // 8 between them.
    AddParagraph(texts, "Text", "%rewards_news_text%", Placement::Row(0, 100), Align::Left);
    screen.lblCode = AddTicket(texts, "%rewards_gift_title%", Amber);
    BindKeys(AddButton(
                 popup.Body, "Btn Enter Code", "%rewards_enter_code%", ButtonStyle::Primary, MainButtonPlace,
                 [&screen] { screen.btnRedeem_Clicked(); }, "icon_gift"),
             Key::Enter, PadButton::A);
    gui.Mirror(popup.Center);
}

void AddInviteCode(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetInviteCode>("Invite Code", POPUP::InviteCode, "%rewards_invite_title%", {860, 420});
    AddArt(popup.Body, "reward_chest", Cyan);
    Widget& texts = AddGroup(popup.Body, "Texts", BesideArt);
    // Empty here, unlike the fixed texts of the gift popups, as the screen supplies the wording.
    popup.Screen.lblMainContent = AddParagraph(texts, "Text", "", Placement::Row(0, 100), Align::Left);
    popup.Screen.lblMyCode = AddTicket(texts, "%rewards_my_code%", Cyan);
    AddCodeRow(popup, "%rewards_invite_hint%");
    gui.Mirror(popup.Center);
}

}  // namespace

void AddRewardScreens(GuiScene& gui) {
    AddWheelPopup(gui);
    AddGiftAnnouncement(gui);
    AddDailyReward(gui);
    AddGiftCode(gui);
    AddInviteCode(gui);
}
