/*
 * Carries out purchases and equipment changes on the profile in memory, then pushes the result
 * with ClientUpdate. Each operation changes the fields first and names in its key list those it
 * has touched, so a new change to the profile needs its key there too. The price comes from the
 * CommonDB tables, not from the caller.
 */
#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "ui/GUIManager.h"

namespace {

/// Gold spent on fighters and ammunition is the only source of experience, and the header shows the gain at once.
void PayForExperience(GameClient& client, int cost) {
    TakeAmount(client.gold, cost);
    AddAmount(client.xp, CommonDB::GoldToXP(cost));
    GUIManager::UpdateGUIXP(true);
}

}  // namespace

void PacketManager::FighterEquipt(int fighterID) {
    GameManager::Client->fighter_id = fighterID;
    ClientUpdate(Keys{"fighter_id"});
}

void PacketManager::FighterUpgrade(int fighterID) {
    GameClient& client = *GameManager::Client;
    // An id outside the table throws here, before the level or the gold has changed.
    const int cost = CommonDB::Fighters.at(fighterID).UpgradeCost;
    AddAmount(client.fighters_data.at(fighterID).Level, 1);
    PayForExperience(client, cost);
    ClientUpdate(Keys{"fighters_data", "xp", "gold"});
}

void PacketManager::MissileBuyAmmo(int missileID, int ammoPacks) {
    GameClient& client = *GameManager::Client;
    const CommonDB::MissileData& weapon = CommonDB::Missiles.at(missileID);
    // The product is formed in 64 bits, so a large number of packs cannot overflow before the sum
    // is limited. With a MinAmmo of 20, three packs add 60 rounds.
    AddAmount(client.missiles_data.at(missileID).Ammo, int64_t{ammoPacks} * weapon.MinAmmo);
    // The cost is cut to the range of int because the gold and the experience are both reckoned
    // from it.
    PayForExperience(client, Saturated(int64_t{ammoPacks} * weapon.AmmoCost));
    ClientUpdate(Keys{"missiles_data", "gold", "xp"});
}

void PacketManager::MissileEquipt(int missileNo, int slotNo) {
    GameClient& client = *GameManager::Client;
    // A slot number other than 1 to 3 changes nothing, though the three slots are still pushed.
    if (slotNo == 1) client.missile_slot_1 = missileNo;
    if (slotNo == 2) client.missile_slot_2 = missileNo;
    if (slotNo == 3) client.missile_slot_3 = missileNo;
    ClientUpdate(Keys{"missile_slot_1", "missile_slot_2", "missile_slot_3"});
}

void PacketManager::MissileUnlock(int missileID) {
    GameClient& client = *GameManager::Client;
    // Unlocking takes the gold directly and not through PayForExperience, so it earns no
    // experience and "xp" is not among the keys.
    TakeAmount(client.gold, CommonDB::Missiles.at(missileID).UnlockPrice);
    client.missiles_data.at(missileID).Unlocked = 1;
    ClientUpdate(Keys{"missiles_data", "gold"});
}

void PacketManager::MissionUnlock(int missionNo) {
    GameClient& client = *GameManager::Client;
    TakeAmount(client.gold, CommonDB::Missions.at(missionNo).Cost);
    client.missions_data.at(missionNo).Level = 1;
    ClientUpdate(Keys{"missions_data", "gold"});
}
