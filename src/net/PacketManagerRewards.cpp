/*
 * Pays out the shop's rewards and redeems gift and invitation codes. Each reward changes the local
 * profile first and then pushes the keys it names to `ClientUpdate`, so a field that is changed
 * here but not named stays off the server until a later push. Gift codes are compared with the
 * local common database, while an invitation is paid when the server has answered.
 */
#include "ads/ADReason.h"
#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/TarvikAnalytics.h"
#include "net/TarvikDebug.h"
#include "net/Toast.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"

namespace {

void OnInviteAnswered(const Reply& reply) {
    if (!reply) return;
    if (*reply == "none") return Toast(Dic::inv_incorrect_id);
    GameClient& client = *GameManager::Client;
    // Several codes can be sent before the first is answered.
    if (client.inv_redeem) return Toast(Dic::inv_used_before);

    Toast(Dic::inv_success, CommonDB::InviteRedeemGold);
    // The flag is set before the push, so that it and the gold travel in one body.
    client.inv_redeem = true;
    AddAmount(client.gold, CommonDB::InviteRedeemGold);
    PacketManager::ClientUpdate(PacketManager::Keys{"gold", "inv_redeem"});
    TarvikAnalytics::AddTag("shop_inv_gold", CommonDB::InviteRedeemGold);
    GUIManager::UpdateGUIGold();
}

}  // namespace

void PacketManager::ShopAdReward(ADReason reason, int kind, int amount) {
    GameClient& client = *GameManager::Client;
    // A kind other than `GoldKind` is looked up in `missiles_data` and must exist there. Any other
    // reason pays nothing here, but the push still goes out.
    if (reason == ADReason::SpinWheel)
        AddAmount(kind == CommonDB::SpinWheelData::GoldKind ? client.gold : client.missiles_data.at(kind).Ammo, amount);
    ClientUpdate(Keys{"gold", "missiles_data"});
    GUIManager::UpdateGUIGold();
}

bool PacketManager::IsDailyRewardDue() { return GameManager::CurrentTimeRough() >= GameManager::Client->reward_finish; }

// Returns the gold paid, or 0 if the reward is not due yet.
int PacketManager::ShopDailyReward() {
    if (!IsDailyRewardDue()) return 0;
    GameClient& client = *GameManager::Client;
    // The reward belongs to the current day, so it is read before `reward_day` moves on.
    const int reward = CommonDB::DailyReward(CommonDB::TrophyToLeague(client.score), client.reward_day);
    AddAmount(client.gold, reward);
    // Wraps to the first day: with 7 reward days, day 6 is followed by day 0.
    client.reward_day = (client.reward_day + 1) % GameClient::RewardDays;
    // The wait counts from the moment of collection: with an interval of 100, a reward taken at
    // 1050 is due again at 1150, however late it was taken. The sum is made in 64 bits so that it
    // cannot overflow before it is saturated.
    client.reward_finish = Saturated(int64_t{GameManager::CurrentTimeRough()} + CommonDB::DailyRewardInterval);
    TarvikDebug::Log(Format("{0}", CommonDB::ExperimentEnabled("DailyRewNotif")));
    ClientUpdate(Keys{"reward_day", "reward_finish", "gold"});
    return reward;
}

void PacketManager::ShopFillenergy() {
    GameManager::Client->energy_time = CommonDB::FullEnergyTime();
    // Gold is not changed here. It is pushed as well, so a price that the caller has already taken
    // goes along.
    ClientUpdate(Keys{"energy_time", "gold"});
}

void PacketManager::ShopGiftRedeem(const std::string& giftcode) {
    GameClient& client = *GameManager::Client;
    const std::string code = ToLower(giftcode);
    // A new profile holds the empty code, and the database holds "none" between campaigns.
    if (code.empty() || code == "none") return Toast(Dic::gift_incorrect);
    // Tested before the current code, so a player who repeats a redeemed code hears that it is
    // used even after the campaign has changed. All comparisons are in lower case.
    if (code == ToLower(client.gift_code)) return Toast(Dic::gift_used);
    if (code != ToLower(CommonDB::GiftCode)) return Toast(Dic::gift_incorrect);

    Toast(Dic::gift_success, CommonDB::GiftGold);
    AddAmount(client.gold, CommonDB::GiftGold);
    client.gift_code = code;
    TarvikAnalytics::AddTag("shop_gift_gold", CommonDB::GiftGold);
    ClientUpdate(Keys{"gold", "gift_code"});
    GUIManager::UpdateGUIGold();
    GUIManager::GoBacK();
}

// Refuses what can be judged locally, then asks the server. No gold is paid until
// `OnInviteAnswered` runs.
void PacketManager::ShopInvRedeem(int inviteID) {
    if (inviteID == -1) return Toast(Dic::inv_incorrect_id);
    if (GameManager::Client->inv_redeem) return Toast(Dic::inv_used_before);
    if (inviteID == GameClient::MainNo()) return Toast(Dic::inv_my_code);
    const std::string path = Format("client_inv/{0}/{1}", inviteID, CommonDB::InviteRedeemGold);
    AddPacket(Packet::Put(PacketType::Online, path, "{}", OnInviteAnswered));
}
