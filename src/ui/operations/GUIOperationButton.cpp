/*
 * Presents one operation with the fighter that it calls for, and opens it on a click. `Initialize`
 * has to run first, as it stores `MinFighterId` and sets the lock icon, which `BtnMain_Clicked`
 * uses as its test.
 */
#include "ui/operations/GUIOperationButton.h"

#include "ads/VeltaCallSDK.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/MissionManager.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"
#include "ui/operations/WidgetOperations.h"

void GUIOperationButton::Initialize() {
    const auto& operation = CommonDB::Operations.at(OperationUID);
    const auto& needed = CommonDB::Fighters.at(CommonDB::FighterNo2ID(operation.MinFighterNo));
    const auto& equipped = CommonDB::Fighters.at(GameManager::Client->fighter_id);

    MinFighterId = needed.UID;
    lblOperationName->Text = operation.Name;
    lblDescription->Text = operation.Description;
    lblMinFighter->Text = needed.Name;
    // The equipped fighter counts, not the best one owned, and the comparison goes by `No` and not
    // by `UID`: number 3 is locked out where 5 is needed.
    iconLock->SetActive(equipped.No < needed.No);
}

void GUIOperationButton::BtnMain_Clicked() {
    // The icon itself is the state, so `Initialize` has to run again after a change of fighter.
    if (iconLock->IsActive()) {
        Audio::PlayInterface("ui_denied");
        return GUIManager::ShowPopupMessage(POPUP::FighterNeeded, std::to_string(MinFighterId));
    }
    if (OperationUID < MissionManager::StoryOperation || OperationUID > MissionManager::NavalOperation) return;

    // A refusal above leaves the list of operations open; it is dismissed only when there is
    // somewhere to go.
    GUIManager::Dismiss(GUIManager::Popup<WidgetOperations>()->GetObject());
    if (OperationUID == MissionManager::StoryOperation) return GUIManager::GoToSection(SECTION::SelectMissionCareer);

    const std::string operation = std::to_string(OperationUID);
    if (OperationUID == MissionManager::EndlessOperation)
        GUIManager::GoToSection(SECTION::SelectMissionEndless);
    else
        GUIManager::ShowPopupMessage(POPUP::OnlineSearch, operation);
    // The story operation has returned by now, so this reports the endless and the online ones.
    VeltaCallSDK::K7qCallSDKGameProgress(MessageID::OperationUID, operation);
}
