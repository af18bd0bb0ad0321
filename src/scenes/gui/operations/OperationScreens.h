#pragma once

class GuiScene;

/// The way from the hangar into a mission: the choice of mode, the refusal of a locked one, and the wait for a match.
void AddOperationScreens(GuiScene& gui);
