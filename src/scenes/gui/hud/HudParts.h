#pragma once

#include "scenes/gui/GuiScene.h"
#include "ui/hud/WidgetStrike.h"

class InputControls;
class MissionManager;

// The parts of the in-flight screen. Only its controls are touchable, so nothing else can cover a key's button.

/// The room between the screen's edge and what stands along it.
inline constexpr float HudMargin = 16;

/// A layer that covers the screen: reticles, markers, the chase ring and the goal arrow.
void AddTargeting(Widget& layer, WidgetStrike& screen, Label& salvoReady);
void AddRadar(Widget& parent, WidgetStrike& screen);

void AddSteeringPads(Widget& layer, InputControls& controls);
/// Returns the label that says that the salvo is ready.
Label& AddFlightButtons(Widget& right, WidgetStrike& screen);
void AddSteeringHint(Widget& layer, WidgetStrike& screen);
void AddMissileHint(Widget& button, WidgetStrike& screen);

void AddOperationPanels(GuiScene& gui, Widget& top, WidgetStrike& screen);
void AddKillTable(GuiScene& gui, Widget& left, WidgetStrike& screen, MissionManager& mission);
void AddKillFeed(GuiScene& gui, Widget& right, WidgetStrike& screen);

void AddDamageEffects(Widget& layer);
void AddAnnouncements(Widget& layer, WidgetStrike& screen);
void AddAlerts(GuiScene& gui, Widget& layer, MissionManager& mission);

/// A place centred on fractions of the parent's width and height.
inline Placement Around(Vec2 fractions, Vec2 size, Vec2 offset = {0, 0}) {
    const Vec2 low = offset - size / 2.0f, high = low + size;
    return {{fractions.x, low.x}, {fractions.y, low.y}, {fractions.x, high.x}, {fractions.y, high.y}};
}
