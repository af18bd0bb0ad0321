/*
 * Calls PacketManager's paid operations directly and checks both what they do to the profile and
 * what they queue for the server. No frame empties PacketManager::PacketQueue, so Answer plays the
 * server: it takes the oldest packet, hands its callback a reply and returns what would have gone
 * out. The profile, clock offset, game tables and queue are shared static state, which is why
 * SetUp puts managers and starting amounts in place first.
 */
#include <gmock/gmock.h>

#include "ads/ADReason.h"
#include "combat/Player.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "game/MissionManager.h"
#include "net/OnlinePlayer.h"
#include "net/PacketManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Text.h"
#include "support/GameData.h"
#include "ui/GUIManager.h"
#include "ui/common/WidgetToast.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

struct RecordingToast : WidgetToast {
    void Show(float, const std::string& text) override { Text = text; }
    std::string Text;
};

/// No frame runs, so packets stay in the queue and the test answers them by hand.
struct GameOperations : testing::Test {
    void SetUp() override {
        LoadGameData();
        Object& off = Object::Create("Managers");
        off.SetActive(false);
        PacketManager::Me = off.Add<PacketManager>();
        Player::Me = off.Add<Player>();
        GUIManager::Me = off.Add<GUIManager>();
        GUIManager::Me->ToastScreen = Toast = off.Add<RecordingToast>();
        // A smaller difference means a later game time: the daily reward test subtracts seconds to
        // let them pass.
        GameManager::ServerClientTimeDifference = -1'800'000'000;
        Player::Slot1UID = 0, Player::Slot2UID = 6, Player::Slot3UID = 10;
        Client = GameManager::Client;
        Client->gold = 10'000;
        Client->xp = 0;
    }

    /// Ends the oldest packet, and gives its path and body.
    static std::string Answer(const Reply& reply = "ok") {
        // Leaves the queue before its callback runs, because a callback may queue a follow-up.
        // at(0) throws on an empty queue, so a missing packet fails the test.
        const auto packet = PacketManager::PacketQueue.at(0);
        PacketManager::PacketQueue.pop_front();
        const std::string request = packet->Url + " " + packet->JsonDic();
        if (packet->Callback) packet->Callback(reply);
        return request;
    }

    /// The keys of the oldest packet.
    static std::string PushedKeys() {
        // This ends the packet with "ok". The expected strings fix the order of the keys as well
        // as their set.
        const std::string request = Answer();
        std::vector<std::string> keys;
        for (const auto& [key, value] : ValueMap::FromJson(request.substr(request.find(' ')))) keys.push_back(key);
        return Join(keys, " ");
    }

    std::shared_ptr<GameClient> Client;
    Handle<RecordingToast> Toast;
};

}  // namespace

TEST_F(GameOperations, PurchasesArePaidStoredAndPushed) {
    CommonDB::Fighters[1].UpgradeCost = 2001;
    // Four packs of this row bring 4 * 5 = 20 rounds for 4 * 30 = 120 gold.
    CommonDB::Missiles[6] = CommonDB::MissileData("6, Test, 7, 9, 1000, 5, 30, 1, 1, 1, 1, 1");
    CommonDB::Missions[2].Cost = 700;
    PacketManager::FighterUpgrade(1);
    PacketManager::FighterEquipt(1);
    PacketManager::MissileUnlock(6);
    PacketManager::MissileBuyAmmo(6, 4);
    PacketManager::MissileEquipt(6, 2);
    // Slot 4 is none of the three that are pushed: slot 2 must still hold 6, yet a push goes out.
    PacketManager::MissileEquipt(7, 4);
    PacketManager::MissionUnlock(2);

    // Read back while the packets are still unanswered, so the purchases must reach local storage
    // without the server.
    GameClient stored;
    stored.LoadFromPrefs();
    EXPECT_EQ(stored.gold, 10'000 - 2001 - 1000 - 120 - 700);
    // Xp comes from the upgrade and the ammo alone, and fits one point per 20 gold, rounded up:
    // 2001 gives 101 and 120 gives 6.
    EXPECT_EQ(stored.xp, 101 + 6);
    EXPECT_EQ(stored.missiles_data[6].Serialize(), "A20,U1");
    EXPECT_THAT((std::array{stored.fighter_id, stored.fighters_data[1].Level, stored.missile_slot_2,
                            stored.missions_data[2].Level}),
                ElementsAre(1, 1, 6, 1));
    const char* slots = "missile_slot_1 missile_slot_2 missile_slot_3";
    for (const char* keys : {"fighters_data xp gold", "fighter_id", "missiles_data gold", "missiles_data gold xp",
                             slots, slots, "missions_data gold"})
        EXPECT_EQ(PushedKeys(), keys);
}

TEST_F(GameOperations, AMissionTakesOneEnergyUnitAndKeepsThePartCharged) {
    const int now = GameManager::CurrentTimeRough();
    PacketManager::MissionStart();
    EXPECT_EQ(CommonDB::EnergyCurrentAmount(), 7);
    // Three whole units of 900 seconds and 100 seconds of a fourth. A mission moves the time
    // forward by 900, so those 100 seconds stay charged.
    Client->energy_time = now - 3 * 900 - 100;
    PacketManager::MissionStart();
    EXPECT_EQ(Client->energy_time, now - 2 * 900 - 100);
    PacketManager::ShopFillenergy();
    EXPECT_EQ(Client->energy_time, now - 8 * 900);
}

TEST_F(GameOperations, AMissionPaysByTheOldLeagueAndIsReportedEvenAfterAFailedPush) {
    MissionManager::OperationUID = MissionManager::EndlessOperation;
    // Just enough for league 1, yet the prize expected below is still that of league 0.
    MissionManager::MissionScore = CommonDB::Leagues[1].MinTrophy;
    MissionManager::WaveNo = 4;
    Client->wave = 9;
    const GameClient before = *Client;

    const MissionRewards won = PacketManager::MissionFinished(END_REASON::Victory);
    EXPECT_EQ(won.leaguePrize, CommonDB::Leagues[0].PrizeMoney);
    EXPECT_EQ(Client->gold, before.gold + won.leaguePrize + MissionManager::CalcGold4Score());
    for (auto [weapon, reward] : {std::pair{0, won.missile1Ammo},
                                  {6, won.missile2Ammo},
                                  {10, won.missile3Ammo},
                                  {15, won.antiMissileAmmo},
                                  {16, won.supportAmmo}}) {
        EXPECT_GT(reward, 0);
        EXPECT_EQ(Client->missiles_data[weapon].Ammo, before.missiles_data[weapon].Ammo + reward) << weapon;
    }
    // Only the profile push waits at first. Ending it queues game_over, even when the reply is
    // null. The report gives wave 3 for WaveNo 4.
    EXPECT_EQ(PacketManager::PacketQueue.size(), 1u);
    Answer(std::nullopt);
    EXPECT_EQ(
        Answer(),
        Format(
            R"(game_over {"_id":"{0}","name":"{1}","trophy":{2},"mm_score":0,"wave":3,"xp":0,"league_no":0,"avatar_no":{3}})",
            GameClient::MainId(), Client->name, won.score, Client->avatar_no));

    // One below the limit, where a plain addition of two or more would overflow; the gains must
    // stop at INT32_MAX.
    Client->gold = Client->score = Client->missiles_data[0].Ammo = INT32_MAX - 1;
    EXPECT_EQ(PacketManager::MissionFinished(END_REASON::Defeat).leaguePrize, 0);
    EXPECT_THAT((std::array{Client->gold, Client->score, Client->missiles_data[0].Ammo}), testing::Each(INT32_MAX));
}

TEST_F(GameOperations, DeathsMoveTheMatchScore) {
    // Fewer than 2 deaths raise the score by one, 2 and 3 leave it, and 4 or more lower it by one.
    // The last two cases start at the ends, 100 and 0, and stay there.
    CommonDB::MMScoreUp = 2, CommonDB::MMScoreDown = 4;
    MissionManager::OperationUID = MissionManager::TeamOperation;
    Player::Me->MyOnlinePlayer = std::make_shared<OnlinePlayer>(SharedPlayerData::FromProfile());
    for (auto [deaths, before, after] :
         {std::tuple{1, 50, 51}, {2, 50, 50}, {3, 50, 50}, {4, 50, 49}, {0, 100, 100}, {9, 0, 0}}) {
        Player::Me->MyOnlinePlayer->Deaths = deaths;
        Client->mm_score = before;
        PacketManager::MissionFinished(END_REASON::Defeat);
        EXPECT_EQ(Client->mm_score, after) << deaths;
    }
}

TEST_F(GameOperations, TheDailyRewardPaysOncePerInterval) {
    const int prize = CommonDB::Leagues[0].PrizeMoney;
    // Day 4 pays three prizes and the next payment is back at one, which makes the four in the
    // final balance.
    Client->reward_day = 4;
    EXPECT_EQ(PacketManager::ShopDailyReward(), 3 * prize);
    GameManager::ServerClientTimeDifference -= CommonDB::DailyRewardInterval - 1;
    EXPECT_EQ(PacketManager::ShopDailyReward(), 0);
    GameManager::ServerClientTimeDifference -= 1;
    EXPECT_EQ(PacketManager::ShopDailyReward(), prize);
    EXPECT_EQ(Client->gold, 10'000 + 4 * prize);
}

TEST_F(GameOperations, OnlyTheWheelPaysAnAdReward) {
    PacketManager::ShopAdReward(ADReason::Gold, -1, 5);
    // A weapon number of -1 makes the amount gold, while 7 makes it ammunition for that missile.
    PacketManager::ShopAdReward(ADReason::SpinWheel, -1, 70);
    PacketManager::ShopAdReward(ADReason::SpinWheel, 7, 3);
    EXPECT_EQ(Client->gold, 10'070);
    EXPECT_EQ(Client->missiles_data[7].Ammo, 3);
    EXPECT_EQ(PushedKeys(), "gold missiles_data");
}

TEST_F(GameOperations, AGiftCodePaysOnceAndOnlyInItsCampaign) {
    CommonDB::GiftGold = 77;
    // The order matters: "sky" comes after "SKY" has paid, so it is told that the code is used. A
    // campaign of "none" accepts no code, not even its own name.
    for (auto [campaign, typed, toast] : {std::tuple{"none", "None", Dic::gift_incorrect},
                                          {"Sky", "", Dic::gift_incorrect},
                                          {"Sky", "sea", Dic::gift_incorrect},
                                          {"Sky", "SKY", Dic::gift_success},
                                          {"Sky", "sky", Dic::gift_used}}) {
        CommonDB::GiftCode = campaign;
        PacketManager::ShopGiftRedeem(typed);
        EXPECT_EQ(Toast->Text, Format(GameDic::tr(toast), 77)) << typed;
    }
    EXPECT_THAT(Answer(), EndsWith(R"({"gold":10077,"gift_code":"sky"})"));
    EXPECT_EQ(TarvikAnalytics::GetTag("shop_gift_gold", 0), 77);
}

TEST_F(GameOperations, AnInvitePaysOnceAndOnlyWhenTheServerAccepts) {
    CommonDB::InviteRedeemGold = 40;
    GameClient::SetMainNo(5);
    PacketManager::ShopInvRedeem(-1);
    PacketManager::ShopInvRedeem(5);
    EXPECT_EQ(Toast->Text, GameDic::tr(Dic::inv_my_code));
    EXPECT_TRUE(PacketManager::PacketQueue.empty());

    // All four are queued before any is answered, so the replies decide. Failure and "none" pay
    // nothing, the first "ok" pays 40, and the second finds the invite already used. The push for
    // the payment stands behind all four.
    for (int i = 0; i < 4; ++i) PacketManager::ShopInvRedeem(6);
    EXPECT_EQ(Answer(std::nullopt), "client_inv/6/40 {}");
    Answer("none");
    EXPECT_EQ(Client->gold, 10'000);
    Answer("ok");
    Answer("ok");
    EXPECT_EQ(Toast->Text, GameDic::tr(Dic::inv_used_before));
    EXPECT_THAT(Answer(), EndsWith(R"({"gold":10040,"inv_redeem":true})"));
    EXPECT_EQ(Client->gold, 10'040);
}
