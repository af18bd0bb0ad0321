#pragma once

class GuiScene;

/// The leaderboards and the carousel of other games.
void AddRankingScreens(GuiScene& gui);
