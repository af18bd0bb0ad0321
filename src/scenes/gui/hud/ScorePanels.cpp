/*
 * Builds the scoreboards that share the top middle of the screen: story, endless and three online
 * battles. They are anchored at one spot and would overlap, so the screen gets the root object of
 * each besides its labels and bars. The online ones are put together from the same pieces:
 * AddVersus makes the frame with badge and score, AddSide makes a plate for either side, and a
 * bar, flash or name goes onto that plate.
 */
#include "game/GameManager.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Tween.h"
#include "scenes/gui/hud/HudParts.h"
#include "ui/common/GUITypeWrite.h"

using namespace Theme;

namespace {

constexpr float PanelHeight = 56;
const Vec2 SideSize{220, PanelHeight};

/// One side's plate of an online score panel. The opponents' is the player's, turned round.
struct SidePlate {
    Sprite& Plate;
    Label &Caption, &Number;
};

Widget& AddOperation(Widget& top, const char* name, float width) {
    return AddGroup(top, name, {Spot::Top, {0, -HudMargin}, {width, PanelHeight}});
}

void AddScore(Widget& holder, WidgetStrike& screen) {
    AddIcon(holder, "Trophy", "icon_trophy", {Spot::Left, {12, 0}, Vec2(28)});
    // Set large and shown at half size, so that it stays sharp when a hit makes it swell.
    Widget& place = AddGroup(holder, "Place", Placement::Fill(42, 4, 10, 4));
    place.GetTransform().SetLocalScale(Vec3(0.5f));
    Label& score =
        AddLabel(place, "Score", "0", TextStyle::Value, Placement::Free({0, 0}, {160, 64}), Align::Center, Amber);
    score.FontSize = 44;
    // The list fills in the order in which the builders run: endless, team battle, free for all,
    // naval battle. Reordering the calls in AddOperationPanels changes which index belongs to
    // which panel.
    screen.lblScores.push_back(Outlined(score));
}

void AddStory(Widget& top, WidgetStrike& screen) {
    Sprite& panel = AddPanel(top, "Story", {Spot::Top, {0, -HudMargin}, {560, 64}});
    screen.objStory = panel.GetObject();
    AddLabel(panel, "Caption", "%hud_objective%$Right", TextStyle::Small, Placement::Row(6, 22, Margin), Align::Left,
             Amber);
    Label& text = AddLabel(panel, "Objective", "", TextStyle::Body, Placement::BottomRow(5, 32, Margin), Align::Left);
    screen.lblMissionObjective = text.GetObject().Add<GUITypeWrite>();
    screen.lblMissionObjective->Delay = 0.02f;
}

void AddEndless(GuiScene& gui, Widget& top, WidgetStrike& screen) {
    Sprite& panel = AddPanel(top, "Endless", {Spot::Top, {0, -HudMargin}, {420, PanelHeight}});
    screen.objEndless = panel.GetObject();
    screen.lblWaves = AddLabel(panel, "Wave", "", TextStyle::Heading, {Spot::Center, {0, 0}, {150, 44}});
    // The rules stand at 130 and 290 of the panel's 420, on either side of the wave; the earned
    // score, 130 wide, begins right at the second.
    for (const float x : {-80.0f, 80.0f}) AddSprite(panel, "Rule", Atlas::Solid, {Spot::Center, {x, 0}, {1, 32}}, Line);
    for (int index = 0; index < GameManager::MaxSupportCount; ++index) {
        // Icons of 32 stand side by side from 18. Three end at 114, before the rule at 130; a
        // fourth would end at 146 and cross it, so a larger MaxSupportCount needs a new layout.
        const Vec2 offset{18 + 32 * static_cast<float>(index), 0};
        screen.iconSupports.push_back(AddIcon(panel, "Wingman", "icon support off", {Spot::Left, offset, Vec2(32)}));
    }
    AddScore(AddGroup(panel, "Earned", {Spot::Right, {0, 0}, {130, PanelHeight}}), screen);
    gui.Mirror(panel);
}

Widget& AddVersus(GuiScene& gui, Widget& top, const char* name, const char* icon, WidgetStrike& screen) {
    // Two plates of 220 and a gap of 64, in which the badge of 52 keeps 6 free on either side.
    Widget& group = AddOperation(top, name, 2 * SideSize.x + 64);
    Sprite& badge = AddSprite(group, "Badge", "hud_button", {Spot::Center, {0, 0}, Vec2(52)});
    AddIcon(badge, "Symbol", icon, Placement::Fill(11), Text);
    AddScore(AddPanel(group, "Earned", {Spot::Top, {0, -PanelHeight - 4}, {136, 38}}), screen);
    gui.Mirror(group);
    return group;
}

SidePlate AddSide(Widget& versus, bool ours, const char* caption) {
    Sprite& plate = AddPanel(versus, ours ? "Ours" : "Theirs", {ours ? Spot::Left : Spot::Right, {0, 0}, SideSize});
    // Turning the plate round lets the offsets below serve both sides: the caption, 16 from the
    // left edge, lands at the outer edge, and the number beside the badge.
    if (!ours) plate.GetTransform().SetLocalScale({-1, 1, 1});
    const Color color = ours ? Cyan : Red;
    return {plate,
            AddLabel(plate, "Caption", caption, TextStyle::Small, {Spot::TopLeft, {16, -6}, {128, 22}}, Align::Right,
                     color),
            AddLabel(plate, "Number", "", TextStyle::Heading, {Spot::Right, {-6, 0}, {66, 44}})};
}

/// It drains toward the middle of the screen.
ProgressBar& AddSideBar(const SidePlate& side) {
    // On the opponents' plate this second flip undoes the first, so on either side the fill keeps
    // its fixed end near the badge. The colour is read back from the caption, which AddSide tinted
    // for the side.
    ProgressBar& bar = AddBar(side.Plate, "Bar", {Spot::BottomLeft, {16, 11}, {128, 14}}, side.Caption.Tint);
    bar.GetTransform().SetLocalScale({-1, 1, 1});
    return bar;
}

Object& AddTicketFlash(const SidePlate& side) {
    Sprite& flash = AddPanel(side.Plate, "Flash", Placement::Fill(), PanelStyle::Flat);
    flash.Tint = side.Caption.Tint;
    const Curve blinks = Curve::Linear({{0, 0.8f}, {0.25f, 0.1f}, {0.45f, 0.6f}, {1, 0}});
    // The lambdas hold the sprite by reference, which works because the tween sits on the sprite's
    // own object. The curve blinks twice in one second: from 0.8 down to 0.1, up to 0.6, and out.
    auto& tween = flash.GetObject().Add<Tween>(1.0f, blinks, [&flash](float alpha) { flash.Alpha = alpha; });
    tween.Finished += [&flash] { flash.SetActive(false); };
    return flash.GetObject();
}

// Takes the strip where AddSideBar would put its bar, so a plate has room for a name or a bar, not
// both.
Label& AddSideName(const SidePlate& side) {
    return AddLabel(side.Plate, "Name", "", TextStyle::Caption, {Spot::BottomLeft, {12, 4}, {132, 26}}, Align::Right,
                    Text);
}

void AddTeamBattle(GuiScene& gui, Widget& top, WidgetStrike& screen) {
    Widget& versus = AddVersus(gui, top, "Team Battle", "icon_jet", screen);
    screen.objTeamOnline = versus.GetObject();
    const SidePlate ours = AddSide(versus, true, "%hud_our_team%"), theirs = AddSide(versus, false, "%hud_enemy_team%");
    screen.lblOurTicket = ours.Number;
    screen.lblOppTicket = theirs.Number;
    screen.prgOurTicket = AddSideBar(ours);
    screen.prgOppTicket = AddSideBar(theirs);
    screen.effOurTicket = AddTicketFlash(ours);
    screen.effOppTicket = AddTicketFlash(theirs);
}

void AddFreeForAll(GuiScene& gui, Widget& top, WidgetStrike& screen) {
    Widget& versus = AddVersus(gui, top, "Free For All", "icon_target", screen);
    screen.objDeathMatch = versus.GetObject();
    const SidePlate mine = AddSide(versus, true, "%hud_you%"), leader = AddSide(versus, false, "%hud_leader%");
    screen.lblMyScore = mine.Number;
    screen.lblOppScore = leader.Number;
    screen.lblMyName = AddSideName(mine);
    screen.lblOppName = AddSideName(leader);
}

void AddNavalBattle(GuiScene& gui, Widget& top, WidgetStrike& screen) {
    Widget& versus = AddVersus(gui, top, "Naval Battle", "icon_ship", screen);
    screen.objNavyOnline = versus.GetObject();
    const SidePlate ours = AddSide(versus, true, "%hud_our_fleet%"),
                    theirs = AddSide(versus, false, "%hud_enemy_fleet%");
    // The struct is const but holds references, so the labels behind it can still be changed.
    ours.Number.FontSize = theirs.Number.FontSize = 22;
    screen.lblOurNavyPrc = ours.Number;
    screen.lblOppNavyPrc = theirs.Number;
    screen.prgOurNavy = AddSideBar(ours);
    screen.prgOppNavy = AddSideBar(theirs);
}

}  // namespace

void AddOperationPanels(GuiScene& gui, Widget& top, WidgetStrike& screen) {
    AddStory(top, screen);
    AddEndless(gui, top, screen);
    AddTeamBattle(gui, top, screen);
    AddFreeForAll(gui, top, screen);
    AddNavalBattle(gui, top, screen);
}
