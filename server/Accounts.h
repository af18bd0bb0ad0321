#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "Database.h"

/// Everything that the server remembers about its players. Profiles are JSON texts. Any thread may call.
class Accounts {
public:
    /// The id is a player's only key to the account, so nobody else may ever see it.
    struct Identity {
        std::string Id;
        int Number = 0;
        std::string RestoreCode;
    };
    struct Restored {
        Identity Who;
        std::string Profile;
    };
    /// What waits for a player's next visit, as the game applies it: values, then increments, then a message.
    struct Deferred {
        std::string Set, Add, Support;
    };
    enum class Board { Trophies = 0, Waves = 1 };
    /// One row of a board, with the public keys that the board shows.
    struct Standing {
        int Value = 0, Trophies = 0, Xp = 0, Avatar = 0;
        std::string Name;
    };

    /// The game's common database must have been loaded.
    explicit Accounts(Database& database);

    /// Throws a `Refusal` while too many passwords are being hashed.
    Identity Create(const std::string& profile);
    std::optional<std::string> Profile(const std::string& id);
    /// Overwrites the keys of `changes`; false for an unknown id.
    bool Update(const std::string& id, const std::string& changes);
    /// Nothing unless the code is that account's. Throws a `Refusal` while too many passwords are being hashed.
    std::optional<Restored> Restore(int number, const std::string& code);

    /// Credits the inviter with the gold, once for each sender, for the first `maxCount` invites; false for an
    /// unknown number.
    bool CreditInvite(int number, int gold, int maxCount, const std::string& sender);
    /// Every change that the player's profile does not hold yet, in one. They are handed out again until the game
    /// pushes the mark that comes with them.
    std::optional<Deferred> PendingChanges(const std::string& id);

    /// The public handles of the other players nearest in matchmaking score; nothing for an unknown id.
    std::optional<std::vector<std::string>> FindOpponents(const std::string& id, int mmScore, int count);
    std::optional<std::string> ProfileByHandle(const std::string& handle);
    /// Best first. A player is listed once the board's value is above 0.
    std::vector<Standing> Top(Board board, int count);
    /// From 1; nothing for a player who is not listed.
    std::optional<int> Rank(Board board, const std::string& id);

private:
    /// What every change to a board's values raises.
    void Changed() { ++changes_; }

    Database& database_;
    std::atomic<uint64_t> changes_ = 0;
    /// The boards are read far more often than they change, and the same few rows each time.
    struct Listing {
        uint64_t Changes = 0;
        int Count = -1;
        std::vector<Standing> Standings;
    };
    std::mutex listings_;
    Listing listed_[2];
};
