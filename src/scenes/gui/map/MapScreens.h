#pragma once

class GuiScene;

/// The map of the endless missions, and the card of the selected one.
void AddMapScreens(GuiScene& gui);
