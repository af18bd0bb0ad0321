#pragma once

class GuiScene;

/// The top bar, the home section with all that it opens for fighters and weapons, and the popups that spend gold.
void AddHangarScreens(GuiScene& gui);

// Its pieces, one source file each.
void AddTopBar(GuiScene& gui);
void AddHome(GuiScene& gui);
void AddFighterSections(GuiScene& gui);
void AddShowcases(GuiScene& gui);
void AddPurchasePopups(GuiScene& gui);
