/*
 * Keeps a player's state in two forms: typed fields for the game and the keyed MongoClient, which
 * is what gets stored. UpdateLocalClient goes from keys to fields, filling gaps from the default
 * pilot, and UpdateMongoClient goes back. Loading ends with the first, and saving begins with the
 * second. The default pilot and the range checks come from the tables of CommonDB, which must
 * therefore be loaded before a client is made.
 */
#include "data/GameClient.h"

#include "data/CommonDB.h"
#include "data/RowReader.h"
#include "data/StoredRecord.h"
#include "data/WeaponSlots.h"
#include "game/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace {

constexpr StoredRecord Stored{"ClientData", "ClientDataDecipher"};
constexpr int StartingAvatars = 5;

struct Bounds {
    int First, Last;
    // Both ends belong to the range.
    bool Hold(int value) const { return value >= First && value <= Last; }
};

/// The keys whose numbers point into a table, or name a day of the reward week; any other number points nowhere.
std::optional<Bounds> BoundsOf(std::string_view key) {
    const auto slot = [](WeaponRange range) { return Bounds{range.First, range.Last}; };
    // No table limits avatars here, so just negative numbers are refused.
    if (key == "avatar_no") return Bounds{0, INT32_MAX};
    // An empty table gives 0 to -1, a range that holds nothing.
    if (key == "fighter_id") return Bounds{0, static_cast<int>(CommonDB::Fighters.size()) - 1};
    if (key == "missile_slot_1") return slot(Guns);
    if (key == "missile_slot_2") return slot(SingleMissiles);
    if (key == "missile_slot_3") return slot(SpecialMissiles);
    if (key == "reward_day") return Bounds{0, GameClient::RewardDays - 1};
    return std::nullopt;
}

}  // namespace

GameClient::GameClient(bool isDefaultClient) {
    // This also ends a recursion: UpdateLocalClient makes the default client when there is none,
    // and that one must not call it again.
    if (isDefaultClient) return;
    UpdateLocalClient();
    // Writes the defaults just chosen back under their keys, the random name and avatar among
    // them.
    UpdateMongoClient();
}

void GameClient::CreateDefaultClient() {
    auto client = std::make_unique<GameClient>(true);
    // The row has 12 cells: the name, six numbers and then five ammunition counts, in the order of
    // the weapons listed below.
    RowReader cells(CommonDB::DefaultUserRow);
    client->name = cells.Text();
    for (int* field : {&client->score, &client->gold, &client->xp, &client->missile_slot_1, &client->missile_slot_2,
                       &client->missile_slot_3})
        *field = cells.Int();
    // The first three ids were read from the row just above, so this loop cannot move before it.
    // The last two are fixed, and the row holds just their ammunition.
    for (int weapon : {client->missile_slot_1, client->missile_slot_2, client->missile_slot_3,
                       GameManager::AntiMissileID, GameManager::SupportID}) {
        ClientMissile& entry = client->missiles_data.at(weapon);
        entry.Ammo = cells.Int();
        entry.Unlocked = 1;
    }
    client->fighters_data[0].Level = 1;
    // Handed over when complete: if a cell throws, DefaultClient stays as it was.
    DefaultClient = std::move(client);
}

template <class Entries>
std::string GameClient::SerializeData(const Entries& entries, const Entries* defaultEntries) {
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        // An entry that is not owned is left empty, and an empty one reads as a new pilot's. What a new pilot owns,
        // his first fighter and his starting weapons, is written out instead, or it would come back refilled.
        const bool spelt = defaultEntries && !entries[i].IsOwned() && (*defaultEntries)[i].IsOwned();
        // The separator follows each entry, even an empty one, because an entry is found again by
        // its position: with the second of three not owned, the text is "a;;c;".
        text += (spelt ? entries[i].Fields() : entries[i].Serialize()) + ';';
    }
    return text;
}

template <class Entries>
void GameClient::DeserializeData(Entries& entries, std::string_view key, const Entries& defaultEntries) {
    std::vector<std::string> parts = Split(StringColumn(key, ""), ';');
    // Fits the text to the table: missing parts become empty and so take the defaults, while
    // surplus ones are dropped, such as a piece after the last separator.
    parts.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) entries[i].DeSerialize(parts[i], defaultEntries[i]);
}

void GameClient::UpdateLocalClient() {
    if (!DefaultClient) CreateDefaultClient();
    const GameClient& defaults = *DefaultClient;
    const auto index = [&](std::string_view key, int defaultValue) {
        const int value = IntColumn(key, defaultValue);
        // A number out of range is replaced by the default, not moved to the nearest bound. The
        // bounds are used without a test, so a key passed to this lambda needs a branch in
        // BoundsOf.
        return BoundsOf(key)->Hold(value) ? value : defaultValue;
    };

    client_old_id = IntColumn("client_old_id", -1);
    notif_id = StringColumn("notif_id", "");
    name = StringColumn("name", CommonDB::RandomClientName());
    avatar_no = index("avatar_no", Random::Int(0, StartingAvatars));
    xp = IntColumn("xp", defaults.xp);
    score = IntColumn("score", defaults.score);
    wave = IntColumn("wave", 0);
    gold = IntColumn("gold", defaults.gold);
    mm_score = IntColumn("mm_score", 0);
    inv_cnt = IntColumn("inv_cnt", 0);
    inv_redeem = BoolColumn("inv_redeem", false);
    gift_code = StringColumn("gift_code", "");
    fighter_id = index("fighter_id", defaults.fighter_id);
    missile_slot_1 = index("missile_slot_1", defaults.missile_slot_1);
    missile_slot_2 = index("missile_slot_2", defaults.missile_slot_2);
    missile_slot_3 = index("missile_slot_3", defaults.missile_slot_3);
    reward_day = index("reward_day", 0);
    reward_finish = IntColumn("reward_finish", 0);
    energy_time = IntColumn("energy_time", 0);
    DeserializeData(missions_data, "missions_data", defaults.missions_data);
    DeserializeData(fighters_data, "fighters_data", defaults.fighters_data);
    DeserializeData(missiles_data, "missiles_data", defaults.missiles_data);
}

// The keys must be those that UpdateLocalClient reads. A field added to just one of the two
// methods is lost between saving and loading.
void GameClient::UpdateMongoClient() {
    SetMongoClient("client_old_id", client_old_id);
    SetMongoClient("notif_id", notif_id);
    SetMongoClient("name", name);
    SetMongoClient("avatar_no", avatar_no);
    SetMongoClient("xp", xp);
    SetMongoClient("score", score);
    SetMongoClient("wave", wave);
    SetMongoClient("gold", gold);
    SetMongoClient("mm_score", mm_score);
    SetMongoClient("inv_cnt", inv_cnt);
    SetMongoClient("inv_redeem", inv_redeem);
    SetMongoClient("gift_code", gift_code);
    SetMongoClient("fighter_id", fighter_id);
    SetMongoClient("missile_slot_1", missile_slot_1);
    SetMongoClient("missile_slot_2", missile_slot_2);
    SetMongoClient("missile_slot_3", missile_slot_3);
    SetMongoClient("reward_day", reward_day);
    SetMongoClient("reward_finish", reward_finish);
    SetMongoClient("energy_time", energy_time);
    // Null until a default client exists; SerializeData then leaves entries that are not owned
    // empty.
    const GameClient* defaults = DefaultClient.get();
    SetMongoClient("missions_data", SerializeData(missions_data, defaults ? &defaults->missions_data : nullptr));
    SetMongoClient("fighters_data", SerializeData(fighters_data, defaults ? &defaults->fighters_data : nullptr));
    SetMongoClient("missiles_data", SerializeData(missiles_data, defaults ? &defaults->missiles_data : nullptr));
}

bool GameClient::CanHold(std::string_view key, const ValueMap::Value& value) const {
    if (!MongoClient.CanTake(key, value)) return false;
    const auto bounds = BoundsOf(key);
    const auto number = ParseInt(ValueMap::TextOf(value));
    // A key without bounds passes. One with bounds needs a whole number within them, so a
    // reward_day equal to RewardDays is refused.
    return !bounds || (number && bounds->Hold(*number));
}

void GameClient::LoadFromPrefs() {
    // Without a stored record the present client is saved as the first one.
    if (const auto stored = Stored.Load())
        MongoClient.TakeKnownFrom(*stored);
    else
        SaveToPrefs();
    // Needed after either branch: it brings MongoClient into the fields and puts defaults in place
    // of numbers that point outside a table.
    UpdateLocalClient();
}

void GameClient::LoadOrStartFresh() {
    // The whole record is tested before the id. A damaged record is set aside together with the
    // identity, whereas a damaged id alone leaves the record in place to be loaded below.
    if (Stored.IsDamaged()) {
        // The identity goes first: should the game stop in between, the next start finds the damage again.
        SetIdentityAside();
        StoredRecord::SetAside(Stored.Key);
    } else if (IdIsDamaged()) {
        // Without an id the pushes would go to the configured one, which every player shares. The pilot becomes a new
        // client; the old account's restore code stays aside, where the profile screen shows it.
        SetIdentityAside();
    }
    LoadFromPrefs();
}

void GameClient::SaveToPrefs() {
    // The game changes the fields, so they are copied first; otherwise the record would hold the
    // values of the last copy.
    UpdateMongoClient();
    Stored.Save(MongoClient);
}
