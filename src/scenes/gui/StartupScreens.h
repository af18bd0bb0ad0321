#pragma once

#include "scenes/gui/GuiScene.h"

/// The game's emblem on black, as every stage of the start-up shows it. Returns the emblem.
Widget& AddEmblem(Parent parent);
/// The busy sign that goes below it.
Widget& AddStartupSpinner(Parent parent);

/// The splash and loading screens, the exit popup and the toast. Call it after every other area's screens.
void AddStartupScreens(GuiScene& gui);
