/*
 * Builds the hangar's screens in turn, the top bar first.
 */
#include "scenes/gui/hangar/HangarScreens.h"

void AddHangarScreens(GuiScene& gui) {
    AddTopBar(gui);
    AddHome(gui);
    AddFighterSections(gui);
    AddShowcases(gui);
    AddPurchasePopups(gui);
}
