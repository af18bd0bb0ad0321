/*
 * Builds the bar across the top of the hangar from four chips: pilot and league from the left
 * corner, energy and gold from the right. Clicks go to GUITop, which also gets the avatar and the
 * energy widgets; the name, level, trophy and gold widgets go to GUIManager. The bar starts
 * switched off, and GUITop is stored in the manager before the chips are filled in.
 */
#include "platform/widgets/Tween.h"
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/hangar/HangarScreens.h"
#include "ui/hangar/GUIEnergy.h"
#include "ui/hangar/GUITop.h"

using namespace Theme;

namespace {

constexpr float ChipHeight = 68, ChipDown = 10;
// The chips take 1052 in total. With two margins and two gaps added, that is the narrowest bar on
// which the left and right pairs do not overlap.
constexpr float PilotWidth = 340, LeagueWidth = 236, EnergyWidth = 264, GoldWidth = 212;

// Offsets count rightwards and upwards, so a chip hung from the right corner needs a negative
// offset, and ChipDown is negated to move it down.
Placement Chip(Vec2 corner, float offset, float width) { return {corner, {offset, -ChipDown}, {width, ChipHeight}}; }

/// A burst of light over `icon`, which plays whenever it is switched on and then switches itself off.
Object& AddFlash(Widget& icon, Color color) {
    constexpr float Seconds = 0.9f, Size = 150;
    Widget& flash = AddGroup(icon, "Flash", Placement::Free({0, 0}, Vec2(Size)));
    for (const char* layer : {"glow", "rays"}) AddIcon(flash, layer, layer, Placement::Fill(), color).Additive = true;
    // The light grows while it fades, and the cube keeps it bright until late: at done = 0.5 the
    // scale is 0.75 and the alpha still 0.875, and at 1 the alpha is 0. Both lambdas refer to the
    // flash that owns the tween.
    auto& tween = flash.GetObject().Add<Tween>(Seconds, Curve::EaseOut(), [&flash](float done) {
        flash.GetTransform().SetLocalScale(Vec3(Lerp(0.3f, 1.2f, done)));
        flash.Alpha = 1 - done * done * done;
    });
    // Switching off at the end lets the next switching on start a new burst.
    tween.Finished += [&flash] { flash.SetActive(false); };
    flash.SetActive(false);
    return flash.GetObject();
}

void AddPilot(GUITop& top, GUIManager& header) {
    auto& chip = AddButton(top, "Btn Profile", "", ButtonStyle::Quiet, Chip(Spot::TopLeft, Margin, PilotWidth),
                           [&top] { top.btnProfile_Clicked(); });
    top.icnAvatar = AddIcon(chip, "Avatar", "", {Spot::Left, {6, 0}, Vec2(58)});
    // On the 340 wide chip this leaves 340 - 76 - 70 = 194 for the name, hence the low shrink
    // limit for long ones.
    header.lblPlayerName =
        AddLabel(chip, "Pilot Name", "", TextStyle::Value, Placement::Fill(76, 32, 70, 6), Align::Left);
    header.lblPlayerName->ShrinkLimit = 0.35f;
    header.prgsXP = AddBar(chip, "XP Bar", {Spot::BottomLeft, {76, 13}, {124, 12}});
    // Starts 6 after the XP bar, which ends at 76 + 124 = 200, and stops at 270, short of the
    // level badge.
    header.lblPlayerXp = AddLabel(chip, "XP", "0", TextStyle::Small, Placement::Fill(206, 9, 70, 39), Align::Left);

    Sprite& badge = AddIcon(chip, "Level Badge", "level_badge", {Spot::Right, {-8, 0}, Vec2(58)});
    header.effXP = AddFlash(badge, Cyan);
    header.lblPlayerLevel = AddLabel(badge, "Level", "", TextStyle::Value, Placement::Fill(12));
}

void AddLeague(GUITop& top, GUIManager& header) {
    Sprite& chip = AddPanel(top, "League", Chip(Spot::TopLeft, Margin + PilotWidth + Gap, LeagueWidth));
    header.icnLeague = AddIcon(chip, "League Icon", "", {Spot::Left, {6, 0}, Vec2(64)});
    header.lblTrophy = AddLabel(chip, "Trophies", "", TextStyle::Value, Placement::Fill(78, 32, Gap, 6), Align::Left);
    AddLabelIcon(*header.lblTrophy, "icon_trophy");
    header.prgsTrophy = AddBar(chip, "League Bar", {Spot::BottomLeft, {78, 13}, {LeagueWidth - 98, 12}}, Amber);
}

void AddEnergy(GUITop& top) {
    // Hung from the right corner, so the offset steps over the margin, the gold chip and a gap. A
    // change of GoldWidth moves this chip too.
    auto& chip =
        AddButton(top, "Btn Energy", "", ButtonStyle::Quiet,
                  Chip(Spot::TopRight, -Margin - GoldWidth - Gap, EnergyWidth), [&top] { top.btnEnergy_Clicked(); });
    auto& glow = chip.GetObject().Add<GUIEnergy>();
    const Placement halo{Spot::Left, {-12, 0}, Vec2(92)};
    glow.sprGlowFull = AddIcon(chip, "Glow Full", "glow", halo, Cyan);
    glow.sprGlowFill = AddIcon(chip, "Glow Fill", "glow", halo, Amber);
    // Begins and ends at 0.3, so the loop has no visible jump.
    glow.curve = Curve::Smooth({{0, 0.3f}, {1, 1}, {2, 0.3f}}).Looping();
    glow.AmountMltplyr = 0.6f;
    top.EnergyEffect = AddFlash(AddIcon(chip, "Bolt", "icon_energy", {Spot::Left, {10, 0}, Vec2(48)}), Cyan);

    const Placement cells{Spot::TopLeft, {66, -11}, {180, 22}};
    // The same picture twice in the same place: the faint one shows the empty cells, and the
    // bright one above covers as much of it as FillAmount allows, starting from none.
    AddSprite(chip, "Empty Cells", "energy_cells", cells, Faded(Muted, 0.22f));
    top.prgEnergy = AddSprite(chip, "Cells", "energy_cells", cells, Cyan);
    top.prgEnergy->FillAmount = 0;
    const Placement line = Placement::Fill(66, 7, 18, 36);
    // Shares its line with the countdown below, so the two would overlap if shown together.
    top.lblFull = AddLabel(chip, "Full", "%hangar_energy_full%", TextStyle::Small, line, Align::Left, Cyan);
    top.lblEnergyRemainingTime = AddLabel(chip, "Next Unit", "", TextStyle::Caption, line, Align::Left, Text);
    AddLabelIcon(*top.lblEnergyRemainingTime, "icon_clock", Muted);
    AddIcon(*top.lblEnergyRemainingTime, "Refill", "icon_plus", {Spot::Right, {0, 0}, Vec2(22)}, Amber);
}

void AddGold(GUITop& top, GUIManager& header) {
    Sprite& chip = AddPanel(top, "Purse", Chip(Spot::TopRight, -Margin, GoldWidth));
    Sprite& coin = AddIcon(chip, "Coin", "icon_gold", {Spot::Left, {12, 0}, Vec2(46)});
    AddSparkles(coin);
    header.GoldIncreaseEffect = AddFlash(coin, Amber);
    header.lblGold = AddLabel(chip, "Gold", "", TextStyle::Heading, Placement::Fill(66, 8, 20, 8), Align::Right, Amber);
}

}  // namespace

void AddTopBar(GuiScene& gui) {
    Widget& bar = AddGroup(gui.TopBar, "Top Bar", Placement::Row(0, TopBarHeight));
    bar.SetActive(false);
    // A tap between the chips must not be taken for one on the hangar.
    bar.Touchable = true;
    // Reaches Margin below the bar to fade out softly, and is added before the chips so that it
    // lies behind them.
    AddSprite(bar, "Shade", "fade_down", Placement::Row(0, TopBarHeight + Margin), Faded(Night, 0.8f));
    auto& top = bar.GetObject().Add<GUITop>();
    gui.Manager.TopWidget = top;
    AddPilot(top, gui.Manager);
    AddLeague(top, gui.Manager);
    AddEnergy(top);
    AddGold(top, gui.Manager);
    gui.Mirror(bar);
}
