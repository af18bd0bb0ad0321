/*
 * Sells a full energy refill for gold, or offers a reward video in its place. SetData reads the
 * price from the popup's data and both buttons close the popup before they do anything else.
 */
#include "ui/hangar/WidgetFillEnergy.h"

#include "ads/VideoADManager.h"
#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/TarvikAnalytics.h"
#include "ui/GUIManager.h"
#include "ui/common/PriceLabel.h"
#include "ui/common/Purchases.h"

void WidgetFillEnergy::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    SpendGoldAmount = DataInt(0);
    // The price is shown against the player's present gold, but affordability is decided at the
    // click.
    lblSpendAmount->ShowPrice(SpendGoldAmount, GameManager::Client->gold);
}

void WidgetFillEnergy::btnChargeAll_Clicked() {
    GUIManager::GoBacK();
    // A reference, so that TakeAmount works on the client's own balance and not on a copy.
    int& gold = GameManager::Client->gold;
    // A price equal to the balance still passes.
    if (SpendGoldAmount > gold) {
        RefuseForLackOfGold();
    } else {
        TakeAmount(gold, CommonDB::FillEnergyCost);
        PacketManager::ShopFillenergy();
        ConfirmPurchase();
        TarvikAnalytics::AddTag("FillEnergy", SpendGoldAmount);
    }
    RefreshCurrentScreens();
}

void WidgetFillEnergy::btnTapsell_Clicked() {
    GUIManager::GoBacK();
    VideoADManager::ShowRewardVideo(ADReason::Energy);
}
