/*
 * Fills the popup with the player's own code, derived from the account number, and turns a typed
 * code back into such a number for the redeem request.
 */
#include "ui/rewards/WidgetInviteCode.h"

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "net/PacketManager.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"

void WidgetInviteCode::SetData(const std::string& serializedData) {
    CodeEntry::SetData(serializedData);
    InviteCode = ToUpper(GameClient::ClientNoToInvID(GameClient::MainNo()));
    lblMyCode->Text = InviteCode;
    lblMainContent->Text = Format(GameDic::tr(Dic::inv_main_content), CommonDB::InviteRedeemGold);
}

void WidgetInviteCode::btnRedeem_Clicked() {
    // The popup closes right after this call, whatever was typed.
    PacketManager::ShopInvRedeem(GameClient::InvID2ClientNo(TypedCode()));
    GUIManager::Dismiss(GetObject());
}
