/*
 * Turns the slider positions into packs, prices and a total, and buys the lot in one go.
 * `PriceRows` works out every row from its slider and leaves the results in `Packs`, `Cost` and
 * `TotalBuyGold`. The buy button reads those results and not the sliders, so pricing has to have
 * run since the last change.
 */
#include "ui/mission/WidgetPauseAmmo.h"

#include "combat/Player.h"
#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "platform/widgets/Slider.h"
#include "ui/GUIManager.h"
#include "ui/common/PriceLabel.h"
#include "ui/common/Purchases.h"
#include "ui/common/WeaponSprite.h"

namespace {

// A slider value of 0.52 rounds to step 10 and so gives 20 packs.
constexpr int SliderSteps = 20, PacksPerStep = 2;

}  // namespace

// The order has to be that of `Kind`. The array is filled anew at each call, so a changed slot
// counts at once.
int WidgetPauseAmmo::WeaponOf(int kind) {
    const int weapons[KindCount] = {Player::Slot1UID, Player::Slot2UID, Player::Slot3UID, GameManager::SupportID,
                                    GameManager::AntiMissileID};
    return weapons[kind];
}

void WidgetPauseAmmo::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    for (int kind = 0; kind < KindCount; ++kind) {
        const CommonDB::MissileData& weapon = CommonDB::Missiles.at(WeaponOf(kind));
        Rows[kind].icnWeapon->SpriteName = WeaponSprite(weapon);
        Rows[kind].lblName->Text = weapon.Name;
    }
    lblPrevGoldAmount->Text = std::to_string(GameManager::Client->gold);
    // The sliders may have been set in another mission, with cheaper weapons in the slots.
    PriceRows();
}

// A change outside a strike stays unpriced until `SetData` prices all the rows.
void WidgetPauseAmmo::Slider_Changed() {
    if (GameManager::GameMode == GameMODE::Strike) PriceRows();
}

void WidgetPauseAmmo::PriceRows() {
    TotalBuyGold = 0;
    for (int kind = 0; kind < KindCount; ++kind) {
        Row& row = Rows[kind];
        const CommonDB::MissileData& weapon = CommonDB::Missiles.at(WeaponOf(kind));
        row.Packs = PacksPerStep * RoundToInt(SliderSteps * row.sldAmount->Value());
        // The product is taken in 64 bits, since it could overflow an int before `Saturated` gets
        // to see it.
        row.Cost = Saturated(int64_t{row.Packs} * weapon.AmmoCost);
        row.lblAmmo->Text = Format("{0:N0}", int64_t{row.Packs} * weapon.MinAmmo);
        AddAmount(TotalBuyGold, row.Cost);
    }
    lblGoldAmount->ShowPrice(TotalBuyGold, GameManager::Client->gold);
}

void WidgetPauseAmmo::btnBuyAmmo_Clicked() {
    // The gold is compared with the whole total, so a shortfall stops the order before its first
    // row is sent.
    if (GameManager::Client->gold < TotalBuyGold) return RefuseForLackOfGold();
    for (int kind = 0; kind < KindCount; ++kind)
        if (Rows[kind].Packs > 0) PacketManager::MissileBuyAmmo(WeaponOf(kind), Rows[kind].Packs);
    if (TotalBuyGold > 0) ConfirmPurchase();
    GUIManager::GoBacK();
}

void WidgetPauseAmmo::Reset() {
    for (Row& row : Rows) row.sldAmount->SetValue(0);
}
