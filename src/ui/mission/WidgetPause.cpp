/*
 * Fills the pause menu from the running mission and holds the game's time from `OnEnable` to
 * `OnDisable`. Its buttons open a further popup or go back, and leaving for the hangar goes back
 * first and then ends the mission.
 */
#include "ui/mission/WidgetPause.h"

#include "combat/InputControls.h"
#include "combat/Player.h"
#include "data/CommonDB.h"
#include "game/MissionManager.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"

// Every screen is run once behind the splash screen, which must not stop the start-up's timers.
void WidgetPause::OnEnable() {
    if (!GameManager::IsOnSplashScreen) hold_.Take();
}

// This also runs after an enable that took nothing, behind the splash screen, so a release without
// a take has to be harmless.
void WidgetPause::OnDisable() { hold_.Release(); }

void WidgetPause::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    InputControls::Initialize();
    icnFighter->SpriteName = Format("Fighter{0}", Player::FighterUID);
    lblOperation->Text = CommonDB::Operations.at(MissionManager::OperationUID).Name;
    lblMission->Text = CommonDB::Missions.at(MissionManager::MissionNo).Name;
}

void WidgetPause::btnResume_Clicked() { GUIManager::GoBacK(); }

void WidgetPause::btnBuyAmmo_Clicked() { GUIManager::ShowPopupMessage(POPUP::Pause_BuyAmmo); }

void WidgetPause::btnSetting_Clicked() { GUIManager::ShowPopupMessage(POPUP::Pause_Setting); }

void WidgetPause::btnExit_Clicked() {
    GUIManager::GoBacK();
    MissionManager::Me->EndMission(END_REASON::ToHangar, END_CAM::FarCamera, 0);
}
