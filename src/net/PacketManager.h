#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "net/Packet.h"
#include "platform/core/Component.h"

class GameClient;
class GUINoConnection;
enum class ADReason;
enum class END_REASON;

/// What a finished mission has earned.
struct MissionRewards {
    int score = 0, gold = 0, leaguePrize = 0;
    int missile1Ammo = 0, missile2Ammo = 0, missile3Ammo = 0, supportAmmo = 0, antiMissileAmmo = 0;
};

/// The request layer. Its operations change the profile and queue packets for the game server; only the head of the
/// queue is ever sent. Its object must be active from the first frame of the scene "GUI" on.
class PacketManager : public Component {
public:
    using Keys = std::vector<std::string>;
    using ClientIds = std::vector<std::string>;
    /// Another player's public values, each as text.
    using PlayerRecord = std::map<std::string, std::string>;
    using PlayerRecords = std::vector<PlayerRecord>;

    static constexpr int MaxLeaderBoardUsers = 100;

    static inline Handle<PacketManager> Me;
    static inline std::deque<std::shared_ptr<const Packet>> PacketQueue;

    float TimeOut = 10;  ///< game seconds between sends of the same head
    float Timer = 0;     ///< until the next send
    Handle<GUINoConnection> NoConnection;

    static void AddPacket(Packet packet);

    // Start-up: PacketManager.cpp

    /// Aligns the game's clock with the server's, or with the device's when no answer comes.
    static void Ping(std::function<void(bool answered)> callBack);
    static void GetCommonDB(const std::string& dbName, ReplyCallback callback);
    static void DebugOnServer(const std::string& debugValue);
    static void EventLoad();

    // The player's own account: PacketManagerProfile.cpp

    /// Asks for an account that holds the profile. The reply has "client_id", "client_un" and "client_no".
    static void ClientNew(ReplyCallback callBack);
    /// Stores the profile and pushes the keys; no keys means all of them.
    static void ClientUpdate(std::optional<std::string> extraInfo, ReplyCallback callBack, const Keys& keys = {});
    static void ClientUpdate(ReplyCallback callBack, const Keys& keys = {}) {
        ClientUpdate(std::nullopt, std::move(callBack), keys);
    }
    static void ClientUpdate(const Keys& keys = {}) { ClientUpdate(std::nullopt, {}, keys); }
    static void ClientChangeAvatar(int avatarNo);
    static void ClientChangeName(const std::string& newName);
    /// Fetches and applies the changes that the server has kept for this player.
    static void ClientLaterUpdate();
    /// Replaces the profile and the identity with those of the account that the restore code opens.
    static void ClientRestore(int client_no, int password);

    // Other players: PacketManagerPlayers.cpp

    static void ClientLoad(const std::string& clientId, std::shared_ptr<GameClient> loadedClient, ReplyCallback func);
    static void FindOpponents(int mm_score, int oppCnt, std::function<void(const std::optional<ClientIds>&)> oppIds);
    /// `detail` names the wanted keys, separated by spaces; `ascending` is 1 or -1.
    static void ClientMultiLoad(const ClientIds& userIds, const std::string& detail, const std::string& sortBy,
                                int ascending, std::function<void(const std::optional<PlayerRecords>&)> func);
    /// Board 0 ranks by trophies, board 1 by endless waves.
    static void LeaderBoard(int leaderBoardNo, ReplyCallback callBack);

    // Purchases and equipment: PacketManagerHangar.cpp. The screens have checked the player's gold.

    static void FighterEquipt(int fighterID);
    static void FighterUpgrade(int fighterID);
    static void MissileBuyAmmo(int missileID, int ammoPacks);
    /// Slots count from 1.
    static void MissileEquipt(int missileNo, int slotNo);
    static void MissileUnlock(int missileID);
    static void MissionUnlock(int missionNo);

    // Missions: PacketManagerMissions.cpp

    /// Spends one energy unit; the caller has checked that there is one.
    static void MissionStart();
    /// Pays for the mission that has just ended and reports it. Call it once.
    static MissionRewards MissionFinished(END_REASON endReason);
    /// The weapon's ammunition with the mission's reward, which also goes to `additionalAmmo`.
    static int TotMissileAmount(int missileID, int& additionalAmmo);

    // Rewards: PacketManagerRewards.cpp

    /// Pays a prize of the wheel: gold for the kind -1, else ammunition for that weapon.
    static void ShopAdReward(ADReason reason, int kind, int amount);
    static bool IsDailyRewardDue();
    /// The gold paid: none, and nothing changes, while the reward is not due.
    static int ShopDailyReward();
    /// Takes no gold; the energy popup does that first.
    static void ShopFillenergy();
    static void ShopGiftRedeem(const std::string& giftcode);
    /// `inviteID` is the decoded client number, or -1.
    static void ShopInvRedeem(int inviteID);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;
    void SendHead();
    void OnAnswer(const std::shared_ptr<const Packet>& packet, int code, const std::string& text);
    /// Does nothing when the packet has ended already.
    void End(const std::shared_ptr<const Packet>& packet, const Reply& reply);
};
