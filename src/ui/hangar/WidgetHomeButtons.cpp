// What the home section's buttons do.

#include "ads/AdvertisementManager.h"
#include "ads/VeltaCallSDK.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "data/WeaponSlots.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/audio/Audio.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"
#include "ui/common/Purchases.h"
#include "ui/hangar/GUITop.h"
#include "ui/hangar/WidgetHome.h"
#include "ui/rewards/WidgetWheelOfFortune.h"

namespace {

// How long the notice about a locked fighter stays up.
constexpr float LockedToastSeconds = 2;

// Packs slot, first weapon and last weapon into one string parted by #, in the order in which
// WidgetMissilesShowcase::SetData reads them. Change both together.
void OpenShowcase(int slot, WeaponRange weapons, AdTrigger trigger) {
    GUIManager::GoToSection(SECTION::Missiles, Format("{0}#{1}#{2}", slot, weapons.First, weapons.Last));
    AdvertisementManager::Arm(trigger);
}

// Hands the trigger the close button of the popup now open, or null if there is none. Call it
// after the popup has been shown, since it looks at CurrentPopup.
void ArmOverCurrentPopup(AdTrigger trigger) {
    const PopupStruct* popup = GUIManager::CurrentPopup;
    AdvertisementManager::Arm(trigger, popup ? popup->PopupWidget->GetObject().Find("Btn Close") : nullptr);
}

}  // namespace

// Works out the standing afresh at the click, so the action follows the client's data and not the
// face last drawn.
void WidgetHome::btnStartMissionOrBuyFighter_Clicked() {
    switch (CurrentStanding()) {
        case Standing::Owned: return Fly();
        case Standing::ForSale: return BuyFighter();
        case Standing::Locked:
            Audio::PlayInterface("ui_denied");
            // The index is at least 0 here, because CurrentStanding never calls fighter 0 locked.
            const std::string& previous = CommonDB::Fighters.at(CurrentFighterID - 1).Name;
            GUIManager::ShowToast(Format(GameDic::tr(Dic::buy_prev_first), previous), LockedToastSeconds);
    }
}

// Gold equal to the cost is enough. The card is redrawn before the section changes, and the new
// section receives the fighter's id as its data.
void WidgetHome::BuyFighter() {
    if (GameManager::Client->gold < CommonDB::Fighters.at(CurrentFighterID).UpgradeCost) return RefuseForLackOfGold();
    PacketManager::FighterUpgrade(CurrentFighterID);
    ConfirmPurchase();
    UpdateGUIInfo();
    GUIManager::GoToSection(SECTION::BuyFighter, std::to_string(CurrentFighterID));
}

// Without energy the player is led to the top bar's energy button instead of the operations.
void WidgetHome::Fly() {
    if (CommonDB::EnergyCurrentAmount() <= 0) return GUIManager::Me->TopWidget->btnEnergy_Clicked();
    // Flying is what equips the fighter on show; browsing the carousel does not. Nothing is sent
    // if it is equipped already.
    if (GameManager::Client->fighter_id != CurrentFighterID) PacketManager::FighterEquipt(CurrentFighterID);
    GUIManager::ShowPopupMessage(POPUP::Operations);
}

void WidgetHome::StepCarousel(int step) {
    const int count = static_cast<int>(CommonDB::Fighters.size());
    // Adding count keeps the sum from going negative, since % would keep the sign. With 10
    // fighters, a step back from 0 gives 9 % 10 = 9, and a step on from 9 gives 20 % 10 = 0.
    CurrentFighterID = (CurrentFighterID + step + count) % count;
    UpdateGUIInfo();
    SendFighterSDKGameProgress();
}

void WidgetHome::SendFighterSDKGameProgress() const { VeltaCallSDK::ReportFighter(CurrentFighterID); }

// The three slots differ in the range of weapons on offer and in the ad trigger they arm.
void WidgetHome::btnMissileSlot1_Clicked() { OpenShowcase(1, Guns, AdTrigger::MissileSlot1); }
void WidgetHome::btnMissileSlot2_Clicked() { OpenShowcase(2, SingleMissiles, AdTrigger::MissileSlot2); }
void WidgetHome::btnMissileSlot3_Clicked() { OpenShowcase(3, SpecialMissiles, AdTrigger::MissileSlot3); }

void WidgetHome::btnSupport_Clicked() {
    GUIManager::ShowPopupMessage(POPUP::BuyAmmo, std::to_string(GameManager::SupportID));
    ArmOverCurrentPopup(AdTrigger::Support);
}

// Opens the same popup as btnSupport_Clicked with another ammo id, but arms no ad trigger.
void WidgetHome::btnAntiMissile_Clicked() {
    GUIManager::ShowPopupMessage(POPUP::BuyAmmo, std::to_string(GameManager::AntiMissileID));
}

// The popup has to be opened first, as the lines after it work on the open wheel. A player who has
// never spun skips SetDefalutSpinStage.
void WidgetHome::btnSpecialPrize_Clicked() {
    GUIManager::ShowPopupMessage(POPUP::Spinwheel);
    if (WidgetWheelOfFortune::HasEverSpun()) WidgetWheelOfFortune::Instance->SetDefalutSpinStage();
    ArmOverCurrentPopup(AdTrigger::Wheel);
}

void WidgetHome::btnLeaderBoard_Clicked() { GUIManager::ShowPopupMessage(POPUP::Ranking); }

void WidgetHome::btnTarvikGames_Clicked() {
    TarvikAnalytics::AddTag("TG_Clicked", 1);
    GUIManager::ShowPopupMessage(POPUP::OurGames);
}
