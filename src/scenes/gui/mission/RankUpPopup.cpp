/*
 * Builds the popup for a new rank: a stage with rays, sparks and wings behind the league's icon,
 * then the league's name, its prize and the button to confirm. The icon, the name and the prize
 * are left empty and handed to WidgetRankUp, and the flourishes run when their objects are shown.
 */
#include "platform/audio/AudioSource.h"
#include "scenes/gui/kit/Flourishes.h"
#include "scenes/gui/mission/MissionScreens.h"
#include "ui/mission/WidgetRankUp.h"

void AddRankUpPopup(GuiScene& gui) {
    using namespace Theme;
    auto popup = gui.AddPopup<WidgetRankUp>("Rank Up", POPUP::RankUp, "%rank_up_title%", {680, 600});
    WidgetRankUp& screen = popup.Screen;
    screen.GetObject().Add<AudioSource>("rank_up", 1.0f);

    Widget& stage = AddGroup(popup.Body, "Stage", {Spot::Top, {0, -110}, {0, 0}});
    // Added before the icon, so that it lies behind it, and kept as an object of its own, apart
    // from the icon.
    Widget& effect = AddGroup(stage, "Effect", Placement::Free({0, 0}, {0, 0}));
    AddRays(effect, Placement::Free({0, 0}, Vec2(330)));
    AddSparkBurst(effect, Placement::Free({0, 0}, Vec2(80)), Amber).Lifetime = {1.2f, 2.4f};
    const WingPair wings = AddWings(effect, 62, 220, Rgb(0xFFC44D));
    // The icon is stamped at 0.2 seconds; the wings follow at 0.45 and are open at 0.95. The pair
    // is captured by value because the local one ends with this function, while the sprites it
    // refers to live on.
    AnimateOnShow(
        effect, 0.5f, [wings, ease = Curve::EaseOut()](float t) { wings.Spread(ease(t)); }, 0.45f);
    screen.effRank = effect.GetObject();
    screen.icnLeague = AddIcon(stage, "League", "", Placement::Free({0, 0}, Vec2(200)));
    StampOnShow(*screen.icnLeague, 0.2f);

    screen.lblLeagueName = AddLabel(popup.Body, "League Name", "", TextStyle::Display, Placement::Row(222, 76));
    Sprite& well = AddPanel(popup.Body, "Prize Well", Placement::Row(312, 64, 56), PanelStyle::Well);
    AddLabel(well, "Caption", "%rank_up_prize%", TextStyle::Body, Placement::Fill(Margin, 0, 180, 0), Align::Left);
    screen.lblLeaguePrize =
        AddPriceTag(well, "League Prize", {Spot::Right, {-Margin, 0}, {150, 48}}, TextStyle::Heading, Align::Right);

    Button& ok = AddButton(popup.Body, "Btn OK", "%rank_up_ok%", ButtonStyle::Primary,
                           {Spot::Bottom, {0, 0}, {320, ButtonHeight}}, [&screen] { screen.btnOK_Clicked(); });
    BindKeys(ok, Key::Enter, PadButton::A);
    gui.Mirror(popup.Center);
}
