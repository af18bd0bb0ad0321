/*
 * Asks for gold to open a weapon or a mission early. SetData unpacks the offer into fields, and
 * the button acts on those fields after closing the popup.
 */
#include "ui/hangar/WidgetUnlockSooner.h"

#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "ui/GUIManager.h"
#include "ui/common/PriceLabel.h"
#include "ui/common/Purchases.h"

void WidgetUnlockSooner::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    UnlockKind = widgetData.at(0);
    SpendGoldAmount = DataInt(1);
    UnlockID = DataInt(2);
    lblMain->Text = widgetData.at(3);
    lblSpendAmount->ShowPrice(SpendGoldAmount, GameManager::Client->gold);
}

void WidgetUnlockSooner::btnUnlock_Clicked() {
    GUIManager::GoBacK();
    // The balance is read again at the click, as it may have changed since the price was shown.
    if (SpendGoldAmount > GameManager::Client->gold) {
        RefuseForLackOfGold();
    } else {
        // The kind decides which request carries UnlockID, so the strings must match the caller's
        // exactly.
        if (UnlockKind == "Missile") PacketManager::MissileUnlock(UnlockID);
        if (UnlockKind == "Mission") PacketManager::MissionUnlock(UnlockID);
        ConfirmPurchase();
    }
    RefreshCurrentScreens();
}
