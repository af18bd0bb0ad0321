/*
 * Shows a mission's name and whether it is open, and passes a click on to the map icon with the
 * same number.
 */
#include "ui/map/GUIMissionButton.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"
#include "ui/map/GUIMissionIcon.h"
#include "ui/map/MissionAccess.h"
#include "ui/map/WidgetEndlessSelectMission.h"

void GUIMissionButton::UpdateGUIInfo() {
    const bool open = IsMissionOpen(MissionNo);
    sprBack->SpriteName = open ? "btn main yellow" : "back Avatar 3";
    iconLock->SetActive(!open);
    iconUnLock->SetActive(open);
    lblName->Text = CommonDB::Missions.at(MissionNo).Name;
}

void GUIMissionButton::Clicked() {
    WidgetEndlessSelectMission& map = *GUIManager::Me->Endless;
    // The old selection goes first, as selecting one icon does not deselect the others.
    map.ClearSelection();
    map.MissionIcons.at(MissionNo)->SetSelected(true);
}
