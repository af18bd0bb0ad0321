/*
 * Books the start and the end of a mission on the profile. MissionStart charges energy, while
 * MissionFinished works out the rewards, adds them to the profile, records the player's standing
 * and pushes the changed keys. The callback of that push queues the "game_over" report, which
 * reads the profile as it is by then.
 */
#include "combat/Player.h"
#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/MissionManager.h"
#include "net/OnlinePlayer.h"
#include "net/PacketManager.h"

namespace {

// Other operations leave both the wave and the match score as they were.
void RecordStanding(GameClient& client) {
    if (MissionManager::OperationUID == MissionManager::EndlessOperation) {
        // The current wave is not counted, so an end in wave 8 records 7.
        client.wave = MissionManager::WaveNo - 1;
    } else if (MissionManager::IsOnlineOperation()) {
        const int deaths = Player::Me && Player::Me->MyOnlinePlayer ? Player::Me->MyOnlinePlayer->Deaths : 0;
        // The upper bound is tested first. If MMScoreUp were 2 and MMScoreDown 5, one death would
        // give +1, three would give 0 and five -1. A player without an online record counts as
        // having no deaths.
        AddAmount(client.mm_score, deaths >= CommonDB::MMScoreDown ? -1 : deaths < CommonDB::MMScoreUp ? 1 : 0);
        client.mm_score = Clamp(client.mm_score, 0, GameClient::TopMatchScore);
    }
}

void ReportMission(int leagueCategory) {
    const GameClient& client = *GameManager::Client;
    ValueMap report;
    report.Set("_id", GameClient::MainId());
    report.Set("name", client.name);
    report.Set("trophy", client.score);
    report.Set("mm_score", client.mm_score);
    report.Set("wave", client.wave);
    report.Set("xp", client.xp);
    report.Set("league_no", leagueCategory);
    report.Set("avatar_no", client.avatar_no);
    PacketManager::AddPacket(Packet::Put(PacketType::Offline, "game_over", report.ToJson()));
}

}  // namespace

void PacketManager::MissionStart() {
    GameClient& client = *GameManager::Client;
    // Time spent with a full store charges nothing.
    if (CommonDB::EnergyCurrentAmount() == CommonDB::EnergyCapacity(client.xp))
        client.energy_time = CommonDB::FullEnergyTime();
    // A unit is spent by moving energy_time on by one recharge. This has to follow the reset
    // above, which would overwrite it.
    AddAmount(client.energy_time, CommonDB::EnergyRecharge);
    ClientUpdate(Keys{"energy_time"});
}

// Only works out the new stock; storing it is left to the caller. additionalAmmo receives the full
// reward even where the sum is cut to the range of int.
int PacketManager::TotMissileAmount(int missileID, int& additionalAmmo) {
    const int stock = GameManager::Client->missiles_data.at(missileID).Ammo;
    additionalAmmo = MissionManager::CalcGold4Missiles(missileID);
    return Saturated(int64_t{stock} + additionalAmmo);
}

MissionRewards PacketManager::MissionFinished(END_REASON endReason) {
    GameClient& client = *GameManager::Client;
    // Looked up before the score grows, so the prize and the reported category belong to the
    // league in which the mission was flown.
    const CommonDB::LeagueData& league = CommonDB::LeagueOf(client.score);

    MissionRewards rewards;
    rewards.score = MissionManager::MissionScore;
    rewards.gold = MissionManager::CalcGold4Score();
    rewards.leaguePrize = endReason == END_REASON::Victory ? league.PrizeMoney : 0;
    const auto restock = [&](int weapon, int& reward) {
        // The stock is read afresh on each call, so a weapon that fills two of the roles below
        // gets both rewards.
        client.missiles_data.at(weapon).Ammo = TotMissileAmount(weapon, reward);
    };
    restock(Player::Slot1UID, rewards.missile1Ammo);
    restock(Player::Slot2UID, rewards.missile2Ammo);
    restock(Player::Slot3UID, rewards.missile3Ammo);
    restock(GameManager::SupportID, rewards.supportAmmo);
    restock(GameManager::AntiMissileID, rewards.antiMissileAmmo);
    AddAmount(client.score, rewards.score);
    AddAmount(client.gold, int64_t{rewards.leaguePrize} + rewards.gold);
    // Must come before the push, which includes "wave" and "mm_score".
    RecordStanding(client);

    // The category is copied into the callback, since the new score may already belong to another
    // league. The reply is ignored, so the report goes out after a failed update too.
    ClientUpdate([category = league.Category](const Reply&) { ReportMission(category); },
                 {"gold", "score", "mm_score", "missiles_data", "wave"});
    return rewards;
}
