#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/GameClientAsset.h"
#include "data/ValueMap.h"

/// The player's profile and identity. The game changes the typed fields; their mirror is what is stored and sent.
class GameClient {
public:
    using ClientFighter = LevelledAsset;
    using ClientMission = LevelledAsset;
    using ClientMissile = StockedAsset;

    static constexpr int RewardDays = 5;
    static constexpr int TopMatchScore = 100;

    /// A new pilot with the starting values of the common database, which must be loaded. The default profile
    /// itself starts blank.
    explicit GameClient(bool isDefaultClient = false);

    int client_old_id = -1;
    std::string notif_id;
    std::string name;
    int avatar_no = 0;
    int xp = 0;
    int score = 0;  ///< trophies
    int wave = 0;
    int gold = 0;
    int mm_score = 0;  ///< matchmaking, 0 to 100
    int inv_cnt = 0;
    bool inv_redeem = false;
    std::string gift_code;  ///< the one redeemed last, in lower case
    int fighter_id = 0;
    int missile_slot_1 = 0, missile_slot_2 = 0, missile_slot_3 = 0;
    int reward_day = 0;
    int reward_finish = 0;  ///< when the next daily reward is due
    int energy_time = 0;    ///< when the energy store was empty
    std::array<ClientMission, 100> missions_data;
    std::array<ClientFighter, 60> fighters_data;
    std::array<ClientMissile, 100> missiles_data;

    /// The rounds in store for a weapon.
    int& AmmoOf(int weapon) { return missiles_data.at(weapon).Ammo; }
    int AmmoOf(int weapon) const { return missiles_data.at(weapon).Ammo; }

    /// Every field under its own name.
    ValueMap MongoClient;

    static inline std::unique_ptr<GameClient> DefaultClient;
    static void CreateDefaultClient();

    /// From the mirror to the fields. A value that is missing, unreadable or outside its table takes its default.
    void UpdateLocalClient();
    /// From the fields to the mirror.
    void UpdateMongoClient();
    void SetMongoClient(std::string_view key, ValueMap::Value value) { MongoClient.Set(key, std::move(value)); }
    /// Whether the mirror takes the value under the key, and the field then reads it as it is rather than falling
    /// back to its default.
    bool CanHold(std::string_view key, const ValueMap::Value& value) const;
    int IntColumn(std::string_view key, int defaultValue) const { return MongoClient.Int(key, defaultValue); }
    bool BoolColumn(std::string_view key, bool defaultValue) const { return MongoClient.Bool(key, defaultValue); }
    std::string StringColumn(std::string_view key, std::string defaultValue) const {
        return MongoClient.Text(key, std::move(defaultValue));
    }

    /// Throws when the stored profile is damaged.
    void LoadFromPrefs();
    /// For the start-up. A damaged profile is set aside together with the identity, so that this one becomes a new
    /// client and never overwrites the server's copy of the old one. So is an identity whose id is damaged.
    void LoadOrStartFresh();
    void SaveToPrefs();

    /// The id that the server issued, or the configured one while there is none.
    static std::string MainId();
    static void SetMainId(const std::string& id);
    /// Forgets the id held for this run, so that the next read takes it from the settings again.
    static void ForgetHeldId();
    /// The restore code, or "-".
    static std::string MainUsername();
    static void SetMainUsername(const std::string& restoreCode);
    /// The client number, or -1.
    static int MainNo();
    static void SetMainNo(int number);
    /// The restore code of the account set aside last, by which the player can bring it back; empty when there is
    /// none, or it is this account's.
    static std::string EarlierUsername();

    /// The seven-character invite code of a client number; "-" for a negative one.
    static std::string ClientNoToInvID(int number);
    /// -1 for a malformed code. Letter case does not matter.
    static int InvID2ClientNo(std::string_view code);

    /// What a restore code carries: the account's client number and its password.
    struct RestoreCode {
        int Number = -1;
        int Password = 0;
        bool operator==(const RestoreCode&) const = default;
    };
    /// A restore code as a player types it, "INVITE-PASSWORD"; nothing when it cannot be one.
    static std::optional<RestoreCode> ReadRestoreCode(std::string_view typed);

private:
    /// Written against the new pilot's entries, which an empty serial stands for.
    template <class Entries>
    static std::string SerializeData(const Entries& entries, const Entries* defaultEntries);
    template <class Entries>
    void DeserializeData(Entries& entries, std::string_view key, const Entries& defaultEntries);

    static bool IdIsDamaged();
    static void SetIdentityAside();
};
