#pragma once

#include "scenes/gui/GuiScene.h"

/// The screens around a flight: its intro, its interruptions and its results.
void AddMissionScreens(GuiScene& gui);

void AddIntroScreen(GuiScene& gui);
void AddResultScreens(GuiScene& gui);
void AddRankUpPopup(GuiScene& gui);
void AddPausePopups(GuiScene& gui);
void AddRespawnScreen(GuiScene& gui);

/// Shades that slide in from the top and the bottom of a screen, so that its texts read over any sky.
void AddCinemaShades(Parent screen, float top, float bottom);

/// Two wings that spread from behind something in the middle.
struct WingPair {
    Sprite& Left;
    Sprite& Right;

    /// 0 folded away, 1 spread.
    void Spread(float amount) const;
    void SetTint(Color tint) const { Left.Tint = Right.Tint = tint; }
};
/// Each wing is `span` long and has its root `gap` from the parent's centre.
WingPair AddWings(Parent parent, float gap, float span, Color tint);
