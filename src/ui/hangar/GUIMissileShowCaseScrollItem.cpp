/*
 * Fills one showcase row from the weapon table and the player's own data. Initialize writes the
 * fixed figures and hands over to UpdateGUIInfo, which can run again whenever the lock, the
 * equipment or the ammunition may have changed. Both buttons offer an early unlock while the
 * weapon is locked, and end by refreshing the showcase.
 */
#include "ui/hangar/GUIMissileShowCaseScrollItem.h"

#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"
#include "ui/common/WeaponSprite.h"
#include "ui/hangar/WidgetMissilesShowcase.h"

namespace {

constexpr float SecondsPerMinute = 60;
constexpr float LeastTracking = 1;

}  // namespace

void GUIMissileShowCaseScrollItem::Initialize(int missileID, int slotNo) {
    const auto& weapon = CommonDB::Missiles.at(missileID);
    SlotNo = slotNo;
    // Must be set before UpdateGUIInfo runs, which looks up the lock, the slots and the ammunition
    // by it.
    MissileID = missileID;
    lblName->Text = weapon.Name;
    icnMain->SpriteName = WeaponSprite(weapon);
    lblDamage->Text = Format("{0}", weapon.Damage);
    lblSpeed->Text = Format("{0}", weapon.Speed);
    // A ReloadDur of 1.5 seconds reads as 40 per minute.
    lblRate->Text = Format("{0:N0}", SecondsPerMinute / weapon.ReloadDur);
    lblTracking->Text = weapon.Tracking < LeastTracking ? "-" : Format("{0}", weapon.Tracking);
    lblAmmoCost->Text = CostText(weapon.AmmoCost);
    lblPackSize->Text = Format("+{0:N0}", weapon.MinAmmo);
    lblUnlockScore->Text = Format("{0:N0}", weapon.UnlockScore);
    UpdateGUIInfo();
}

std::string GUIMissileShowCaseScrollItem::CostText(int cost) const { return Format("{0:N0}", cost); }

void GUIMissileShowCaseScrollItem::UpdateGUIInfo() {
    const GameClient& client = *GameManager::Client;
    // A weapon in one of the three slots counts as equipped, even if that is not this row's
    // SlotNo.
    const bool equipped =
        MissileID == client.missile_slot_1 || MissileID == client.missile_slot_2 || MissileID == client.missile_slot_3;
    icnLock->SetActive(IsLocked());
    objEquipted->SetActive(equipped);
    btnEquipt->SetActive(!equipped);
    // Raised on each update, changed or not, so listeners must bear repeats.
    LockShown.Raise(IsLocked());
    lblAmmo->Text = std::to_string(client.missiles_data.at(MissileID).Ammo);
}

bool GUIMissileShowCaseScrollItem::IsLocked() const {
    return CommonDB::MissileCondition(MissileID) == CommonDB::ItemCondition::Locked;
}

void GUIMissileShowCaseScrollItem::OfferEarlyUnlock() const {
    const auto& weapon = CommonDB::Missiles.at(MissileID);
    const auto& league = CommonDB::LeagueOf(weapon.UnlockScore);
    const std::string text = Format(GameDic::tr(Dic::league_needed), weapon.UnlockScore, league.Name);
    // The popup takes one string with its fields parted by '#': a price of 50 for weapon 7 gives
    // "Missile#50#7#" followed by the text.
    GUIManager::ShowPopupMessage(POPUP::UnlockSooner,
                                 Format("Missile#{0}#{1}#{2}", weapon.UnlockPrice, MissileID, text));
}

void GUIMissileShowCaseScrollItem::btnEquipt_Clicked() {
    if (IsLocked()) {
        OfferEarlyUnlock();
    } else {
        PacketManager::MissileEquipt(MissileID, SlotNo);
        Audio::PlayInterface("ui_equip");
    }
    GUIManager::Me->MissileShowcase->UpdateGUIInfo();
}

void GUIMissileShowCaseScrollItem::btnBuyAmmo_Clicked() {
    if (IsLocked())
        OfferEarlyUnlock();
    else
        GUIManager::ShowPopupMessage(POPUP::BuyAmmo, std::to_string(MissileID));
    GUIManager::Me->MissileShowcase->UpdateGUIInfo();
}
