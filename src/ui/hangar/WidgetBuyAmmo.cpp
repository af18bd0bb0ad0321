/*
 * Sells packs of ammunition for one weapon. SetData picks the weapon and resets the slider,
 * SliderChanged turns the slider into a pack count and a total, and btnBuyAmmo_Clicked checks the
 * gold against that same stored total before it sends the order.
 */
#include "ui/hangar/WidgetBuyAmmo.h"

#include "data/Amounts.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "data/WeaponSlots.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "platform/widgets/Slider.h"
#include "ui/GUIManager.h"
#include "ui/common/PriceLabel.h"
#include "ui/common/Purchases.h"
#include "ui/common/WeaponSprite.h"
#include "ui/hangar/WidgetHome.h"
#include "ui/hangar/WidgetMissilesShowcase.h"

namespace {

constexpr double SinglePackBelow = 0.01;
// At 0.1 the slider gives 19 * 0.1 + 1 = 2.9, rounded to 3, hence 6 packs.
constexpr float SliderSteps = 19;

/// One pack at the slider's very start, and from there 2, 4 and so on to 40.
int PacksAt(float slider) { return slider < SinglePackBelow ? 1 : 2 * RoundToInt(SliderSteps * slider + 1); }

Dic TitleOf(int weapon) {
    if (weapon == GameManager::AntiMissileID) return Dic::buy_title;
    return Guns.Contains(weapon) || weapon == GameManager::SupportID ? Dic::ammo_title : Dic::missile_title;
}

}  // namespace

void WidgetBuyAmmo::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    const auto& weapon = CommonDB::Missiles.at(DataInt(0));
    MissileID = DataInt(0);
    icnMain->SpriteName = WeaponSprite(weapon);
    icnMain->SetActive(MissileID < GameManager::AntiMissileID);
    icnAntiMissile->SetActive(MissileID == GameManager::AntiMissileID);
    icnSupport->SetActive(MissileID == GameManager::SupportID);
    lblTitle->Text = Format(GameDic::tr(TitleOf(MissileID)), weapon.Name);
    sldrMain->SetValue(0);
    // Called directly so that count and price suit the new weapon even if the slider already stood
    // at 0.
    SliderChanged();
}

void WidgetBuyAmmo::SliderChanged() {
    const auto& weapon = CommonDB::Missiles.at(MissileID);
    // With a slider value of at most 1 the count ends at 40, which fits a uint8_t.
    AmmoPacksToAdd = static_cast<uint8_t>(PacksAt(sldrMain->Value()));
    // Multiplied in 64 bits, since cost times packs could exceed an int.
    TotalBuyGold = Saturated(int64_t{weapon.AmmoCost} * AmmoPacksToAdd);
    lblAmmo->Text = Format("{0:N0}", int64_t{weapon.MinAmmo} * AmmoPacksToAdd);
    lblGoldAmount->ShowPrice(TotalBuyGold, GameManager::Client->gold);
}

void WidgetBuyAmmo::btnBuyAmmo_Clicked() {
    // Comes before the gold check, so a refusal leaves the popup as well.
    GUIManager::GoBacK();
    if (GameManager::Client->gold < TotalBuyGold) return RefuseForLackOfGold();
    PacketManager::MissileBuyAmmo(MissileID, AmmoPacksToAdd);
    if (GUIManager::Me->MissileShowcase->IsActive())
        GUIManager::Me->MissileShowcase->UpdateGUIInfo();
    else
        GUIManager::Me->WidgetHome->UpdateGUIInfo();
    ConfirmPurchase();
}
