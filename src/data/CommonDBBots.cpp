/*
 * Describes an online opponent, from a real player's record if that is a fair match, else by
 * random draws around the match score. FillFromRecord writes into the bot while it is still
 * checking; when it returns false, FillAtRandom sets the same six fields anew. Both read the
 * tables of CommonDB, and the record's check also needs the current client.
 */
#include <stdexcept>

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/WeaponSlots.h"
#include "game/GameManager.h"
#include "net/SharedPlayerData.h"
#include "net/TarvikDebug.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace {

/// How many places further in the buying order an opponent's fighter may be.
constexpr int MaxFighterLead = 4;
// One tier for every 20 points: a score of 100 gives tier 5.
constexpr float WeaponTierPerMatchScore = 0.05f;

const std::string& TextOf(const CommonDB::PlayerRecord& record, const std::string& key) {
    const auto found = record.find(key);
    if (found == record.end()) throw std::invalid_argument("the record has no " + key);
    return found->second;
}

int IntOf(const CommonDB::PlayerRecord& record, const std::string& key) {
    if (const auto value = ParseInt(TextOf(record, key))) return *value;
    throw std::invalid_argument(key + " is not a number");
}

bool FillFromRecord(const CommonDB::PlayerRecord& record, int minFighterNo, SharedPlayerData& bot) {
    try {
        bot.name = TextOf(record, "name");
        bot.league = CommonDB::TrophyToLeague(IntOf(record, "score"));
        bot.fighter = IntOf(record, "fighter_id");
        bot.slot1 = IntOf(record, "missile_slot_1");
        bot.slot2 = IntOf(record, "missile_slot_2");
        bot.slot3 = IntOf(record, "missile_slot_3");
        // Looked up with the id as the record gave it, before KeepWithinTables: an id outside the
        // table throws, and the catch below turns the record down.
        const int no = CommonDB::Fighters.at(bot.fighter).No;
        bot.KeepWithinTables();
        // If the player's fighter has place 3, an opponent's may have place 7 at most.
        if (no >= minFighterNo && no - MaxFighterLead <= CommonDB::Fighters.at(GameManager::Client->fighter_id).No)
            return true;
        TarvikDebug::Log(bot.name + " OnlineBot FighterID is too BIG!");
    } catch (const std::exception& error) {
        TarvikDebug::LogError(std::string("Error on FillOnlineBot :") + error.what());
    }
    return false;
}

void FillAtRandom(int minFighterNo, int mmScore, SharedPlayerData& bot) {
    // Scales the score to a table's length: half of TopMatchScore in a table of 10 gives 5. The
    // top score gives 10, one past the last row, so the callers clamp.
    const auto rowAtScore = [&](const auto& table) {
        return static_cast<float>(mmScore * std::ssize(table)) / GameClient::TopMatchScore;
    };
    bot.name = CommonDB::RandomClientName();
    // The best pilots would otherwise be drawn up to three leagues beyond the last.
    const int lastLeague = static_cast<int>(CommonDB::Leagues.size()) - 1;
    bot.league = Clamp(TruncToInt(Random::Real(-2, 2) + rowAtScore(CommonDB::Leagues)), 0, lastLeague);
    const int lastFighter = static_cast<int>(CommonDB::Fighters.size()) - 1;
    bot.fighter = Clamp(Random::Int(-3, 3) + TruncToInt(rowAtScore(CommonDB::Fighters)), minFighterNo, lastFighter);

    const int tier = TruncToInt(static_cast<float>(mmScore) * WeaponTierPerMatchScore);
    // With a range of 10 to 15, tier 3 and a spread of 2, the weapon lies between 11 and 13. A
    // high tier ends at the range's last weapon.
    const auto draw = [&](WeaponRange range, int spread) {
        return Clamp(range.First + tier + Random::Int(-spread, 0), range.First, range.Last);
    };
    bot.slot1 = draw(Guns, 1);
    bot.slot2 = draw(SingleMissiles, 2);
    bot.slot3 = draw(BotSpecialMissiles, 3);
}

}  // namespace

void CommonDB::FillOnlineBot(int operation, const PlayerRecord* record, SharedPlayerData& bot, int mmScore) {
    const int minFighterNo = Operations.at(operation).MinFighterNo;
    if (!record || !FillFromRecord(*record, minFighterNo, bot)) FillAtRandom(minFighterNo, mmScore, bot);
}
