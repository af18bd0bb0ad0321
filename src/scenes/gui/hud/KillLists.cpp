/*
 * Prepares both lists with a head of no size and a function that builds one entry. The table and
 * the screen receive that function and the distance between entries, so that rows and lines can be
 * made while the match goes on. The two builders dress the Object they are given and return the
 * component that drives it.
 */
#include "game/MissionManager.h"
#include "platform/widgets/Atlas.h"
#include "scenes/gui/hud/HudParts.h"
#include "ui/hud/GUIOnlineTable.h"
#include "ui/hud/GUIOnlineTableItem.h"
#include "ui/hud/effects/GUIKillItem.h"

// The two lists of an online match: the table of kills down the left, and the feed of who shot whom on the right.

using namespace Theme;

namespace {

GUIOnlineTableItem& BuildTableRow(Object& object) {
    object.Name = "Row";
    auto& strip = object.Add<Sprite>();
    strip.SetSize({168, 23});
    strip.SpriteName = Atlas::Solid;
    strip.Tint = Faded(Night, 0.78f);
    auto& row = object.Add<GUIOnlineTableItem>();
    // The right inset of 32 is the score's 24 plus its margin of 8, so the name's room ends where
    // the number's begins.
    row.lblName = AddLabel(strip, "Name", "", TextStyle::Small, Placement::Fill(8, 0, 32, 0), Align::Left);
    row.lblName->Tracking = 0;
    row.lblName->ShrinkLimit = 0.3f;
    row.lblScore = AddLabel(strip, "Kills", "", TextStyle::Small, {Spot::Right, {-8, 0}, {24, 23}}, Align::Right, Text);
    row.colSelf = Amber;
    row.colAlly = Cyan;
    row.colEnemy = Rgb(0xFF8A80);
    return row;
}

GUIKillItem& BuildFeedLine(Object& object) {
    constexpr float NameWidth = 132;
    object.Name = "Line";
    auto& strip = object.Add<Sprite>();
    strip.SetSize({2 * NameWidth + 56, 30});
    strip.SpriteName = Atlas::Solid;
    strip.Tint = Faded(Night, 0.7f);
    auto& line = object.Add<GUIKillItem>();
    line.gradKiller = AddSprite(strip, "Killer Side", "fade_right", {Spot::Left, {0, 0}, {NameWidth, 30}});
    line.gradKilled = AddSprite(strip, "Killed Side", "fade_right", {Spot::Right, {0, 0}, {NameWidth, 30}});
    line.gradKilled->GetTransform().SetLocalScale({-1, 1, 1});
    // With side.x at 0 or 1 the offset is 8 or -8. In a line of 320 the names take 8 to 132 and
    // 188 to 312, and their alignment draws both toward the weapon in the middle.
    const auto addName = [&](const char* name, Vec2 side, Align align) -> Label& {
        Label& label =
            AddLabel(strip, name, "", TextStyle::Small, {side, {8 - 16 * side.x, 0}, {NameWidth - 8, 28}}, align, Text);
        label.Tracking = 0;
        label.ShrinkLimit = 0.3f;
        return label;
    };
    line.lblKiller = addName("Killer", Spot::Left, Align::Right);
    line.lblKilled = addName("Killed", Spot::Right, Align::Left);
    line.iconMissile = AddIcon(strip, "Weapon", "", {Spot::Center, {0, 0}, {48, 32}});
    line.iconMissile->NeverMirrored = false;
    line.colOurTeam = Faded(Cyan, 0.6f);
    line.colEnemyTeam = Faded(Red, 0.6f);
    line.Duration = 5;
    // As shares of the five seconds, the line grows for 0.2, stays until 4.8 and shrinks to
    // nothing.
    line.curveScale = Curve::Smooth({{0, 0}, {0.04f, 1}, {0.96f, 1}, {1, 0}});
    return line;
}

}  // namespace

void AddKillTable(GuiScene& gui, Widget& left, WidgetStrike& screen, MissionManager& mission) {
    // A row is centred on the head, so 84, half its width of 168, puts its left edge at the
    // margin. The radar above ends at 184, and the first row begins just below, at about 192.
    Widget& head = AddGroup(left, "Kill Table", {Spot::TopLeft, {HudMargin + 84, -204}, {0, 0}});
    auto& table = head.GetObject().Add<GUIOnlineTable>();
    table.SampleItem = BuildTableRow;
    table.ItemDist = -25;
    screen.objKillTable = head.GetObject();
    mission.tblOnline = table;
    gui.Mirror(head);
}

void AddKillFeed(GuiScene& gui, Widget& right, WidgetStrike& screen) {
    // Half the line's width of 320 is 160, which leaves its right edge at the margin.
    Widget& head = AddGroup(right, "Kill Feed", {Spot::TopRight, {-HudMargin - 160, -120}, {0, 0}});
    screen.KillFeed = head.GetObject();
    screen.SampleKillItem = BuildFeedLine;
    screen.KillItemDist = -34;
    gui.Mirror(head);
}
