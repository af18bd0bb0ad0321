#include "Accounts.h"

#include <fmt/format.h>

#include <cstring>

#include "HashGate.h"
#include "data/GameClient.h"
#include "platform/services/Crypto.h"
#include "platform/services/Json.h"

namespace {

constexpr const char* ClientsSchema = R"(
    CREATE TABLE IF NOT EXISTS clients (
        number    INTEGER PRIMARY KEY AUTOINCREMENT,
        id        TEXT NOT NULL UNIQUE,
        handle    TEXT NOT NULL UNIQUE,
        salt      TEXT NOT NULL,
        hash      TEXT NOT NULL,
        profile   TEXT NOT NULL,
        invites   INTEGER NOT NULL DEFAULT 0,
        best_wave INTEGER NOT NULL DEFAULT 0,
        score     INTEGER AS (coalesce(profile ->> 'score', 0)) STORED,
        mm_score  INTEGER AS (coalesce(profile ->> 'mm_score', 0)) STORED);
    CREATE INDEX IF NOT EXISTS by_score ON clients (score DESC, number);
    CREATE INDEX IF NOT EXISTS by_wave ON clients (best_wave DESC, number);
    CREATE INDEX IF NOT EXISTS by_mm_score ON clients (mm_score);
    -- The addresses that an inviter has been credited from.
    CREATE TABLE IF NOT EXISTS invite_senders (
        inviter INTEGER NOT NULL,
        sender  TEXT NOT NULL,
        PRIMARY KEY (inviter, sender)) WITHOUT ROWID;
)";

/// A player may have several changes waiting. Each has a mark that rises with every change, and the game keeps the
/// latest mark that it has applied in its profile's `client_old_id`, which it does not use otherwise.
constexpr const char* DeferredSchema = R"(
    CREATE TABLE IF NOT EXISTS deferred (
        change        INTEGER PRIMARY KEY AUTOINCREMENT,
        number        INTEGER NOT NULL,
        later_set     TEXT NOT NULL DEFAULT '',
        later_add     TEXT NOT NULL DEFAULT '',
        later_support TEXT NOT NULL DEFAULT '');
    CREATE INDEX IF NOT EXISTS deferred_by_number ON deferred (number, change);
)";

/// A rank counts the players ahead, and counting a range of rows takes as long as the range is. So each board keeps
/// its players' keys in a tree of counts: a key is a 64-bit number, best highest, and level L counts the keys that
/// share all but their lowest 8 L bits. The players ahead of a key are then the sum, at each level, of the few
/// counts just above its own among those of the same parent: eight levels of at most 255 rows, whatever the number of
/// players. A key holds the board's value above the account's number taken from the top, so that among equals the
/// older account ranks first, as in the list, and no two keys are equal.
constexpr int RankLevels = 8, RankLevelBits = 8;
static_assert(RankLevels * RankLevelBits == 64, "the levels cover the whole key");
constexpr const char* RankKey = "(({0}.{1} << 32) | (4294967295 - {0}.number))";

constexpr const char* RankSchema = R"(
    CREATE TABLE IF NOT EXISTS rank_levels (level INTEGER PRIMARY KEY);
    WITH RECURSIVE counted (level) AS (SELECT 0 UNION ALL SELECT level + 1 FROM counted WHERE level + 1 < {0})
        INSERT OR IGNORE INTO rank_levels (level) SELECT level FROM counted;
    CREATE TABLE IF NOT EXISTS rank_counts (
        board  INTEGER NOT NULL,
        level  INTEGER NOT NULL,
        bucket INTEGER NOT NULL,
        n      INTEGER NOT NULL,
        PRIMARY KEY (board, level, bucket)) WITHOUT ROWID;
)";

/// The buckets of one account's key on one board; `row` is "new" or "old" in a trigger.
std::string Buckets(int board, const char* column, const char* row) {
    return fmt::format("SELECT {0}, level, {1} >> ({2} * level) FROM rank_levels WHERE {3}.{4} > 0", board,
                       fmt::format(fmt::runtime(RankKey), row, column), RankLevelBits, row, column);
}

/// Triggers that keep one board's counts in step with the column that it ranks by.
std::string RankTriggers(int board, const char* column) {
    const auto add = [&](const char* row) {
        return fmt::format(
            "INSERT INTO rank_counts (board, level, bucket, n) SELECT *, 1 FROM ({0}) WHERE true "
            "ON CONFLICT DO UPDATE SET n = n + 1;",
            Buckets(board, column, row));
    };
    const auto remove = [&](const char* row) {
        const std::string buckets = Buckets(board, column, row);
        return fmt::format(
            "UPDATE rank_counts SET n = n - 1 WHERE (board, level, bucket) IN ({0});"
            "DELETE FROM rank_counts WHERE n = 0 AND (board, level, bucket) IN ({0});",
            buckets);
    };
    return fmt::format(R"(
        CREATE TRIGGER IF NOT EXISTS ranked_{0}_added AFTER INSERT ON clients BEGIN {1} END;
        CREATE TRIGGER IF NOT EXISTS ranked_{0}_changed AFTER UPDATE ON clients
            WHEN old.{0} IS NOT new.{0} BEGIN {2} {1} END;
        CREATE TRIGGER IF NOT EXISTS ranked_{0}_removed AFTER DELETE ON clients BEGIN {2} END;
    )",
                       column, add("new"), remove("old"));
}

/// Counts every listed account again, for a database from before the counts were kept.
std::string RankRebuild(int board, const char* column) {
    return fmt::format(
        "INSERT INTO rank_counts (board, level, bucket, n) "
        "SELECT {0}, level, {1} >> ({2} * level) AS bucket, count(*) FROM clients AS c, rank_levels "
        "WHERE c.{3} > 0 GROUP BY level, bucket;",
        board, fmt::format(fmt::runtime(RankKey), "c", column), RankLevelBits, column);
}

/// The counts just above the account's own at each level: the number of players ahead of it.
std::string RankQuery(const char* column) {
    return fmt::format(R"(
        SELECT 1 + (SELECT coalesce(sum(c.n), 0) FROM rank_levels AS l CROSS JOIN rank_counts AS c
                    ON c.board = ?1 AND c.level = l.level AND c.bucket > (me.key >> ({0} * l.level))
                       AND c.bucket < (((me.key >> ({0} * l.level + {0})) + 1) << {0}))
        FROM (SELECT {1} AS key FROM clients AS m WHERE m.id = ?2 AND m.{2} > 0) AS me)",
                       RankLevelBits, fmt::format(fmt::runtime(RankKey), "m", column), column);
}

/// Raised when the tables change shape. Version 1 keeps several deferred changes to a player, and the rank counts.
constexpr int SchemaVersion = 1;

constexpr size_t IdBytes = 12, SaltBytes = 16, HashBytes = 20;
constexpr int HashIterations = 20'000;
/// Nine digits: the game reads the password as a 32-bit number, so it has no leading zero either.
constexpr uint64_t LowestPassword = 100'000'000, PasswordCount = 900'000'000;

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string RandomHex(size_t bytes) { return Hex(Crypto::RandomBytes(bytes)); }

std::string RandomPassword() {
    uint64_t bits = 0;
    std::memcpy(&bits, Crypto::RandomBytes(sizeof bits).data(), sizeof bits);
    return std::to_string(LowestPassword + bits % PasswordCount);
}

std::string Hash(std::string_view password, const std::string& salt) {
    const HashGate::Place place;
    return Hex(Crypto::Pbkdf2(password, salt, HashIterations, HashBytes));
}

/// What a restore code holds in front of its password.
std::string CodePrefix(int number) { return GameClient::ClientNoToInvID(number) + "-"; }

/// The type and the value of an entry of a change text, which has the form {"key": "type$value"}.
std::pair<std::string, std::string> TypeAndValue(const Json& entry) {
    const std::string text = entry.is_string() ? entry.get<std::string>() : "";
    const size_t dollar = text.find('$');
    if (dollar == std::string::npos) return {};
    return {text.substr(0, dollar), text.substr(dollar + 1)};
}

/// Adds the increments of `more` to those of `sum`, as the game would if it applied both in turn.
void AddIncrements(Json& sum, const Json& more) {
    for (const auto& [key, entry] : more.items()) {
        const auto [type, value] = TypeAndValue(entry);
        const auto [sumType, sumValue] = TypeAndValue(sum.value(key, Json()));
        try {
            if (type == "int" && (sumType.empty() || sumType == "int"))
                sum[key] = fmt::format("int${}", std::stoll(value) + (sumType.empty() ? 0 : std::stoll(sumValue)));
            else if ((type == "int" || type == "float") && (sumType == "int" || sumType == "float"))
                sum[key] = fmt::format("float${}", std::stod(value) + std::stod(sumValue));
            else
                sum[key] = entry;
        } catch (const std::logic_error&) {
            sum[key] = entry;  // the game skips what it cannot read, and so it will
        }
    }
}

Json ObjectOf(const std::string& text) {
    auto json = ParseJson(text);
    return json && json->is_object() ? std::move(*json) : Json::object();
}

/// Older databases held one row of deferred changes to a player. Those rows move to the new table once it exists;
/// the steps may stop anywhere and resume at the next start.
void SetAsideOldDeferred(Database& database) {
    Database::Transaction transaction(database);
    if (transaction.Run("PRAGMA user_version").at(0).Int(0) >= SchemaVersion) return;
    // One row to a player once held all of that player's changes.
    if (!transaction.Run("SELECT 1 FROM pragma_table_info('deferred') WHERE name = 'number' AND pk = 1").empty()) {
        transaction.Run("ALTER TABLE deferred RENAME TO deferred_before");
        transaction.Run("DROP INDEX IF EXISTS deferred_by_number");
    }
    transaction.Commit();
}

}  // namespace

Accounts::Accounts(Database& database) : database_(database) {
    database_.Prepare(ClientsSchema);
    SetAsideOldDeferred(database_);
    database_.Prepare(DeferredSchema);
    database_.Prepare(
        (fmt::format(fmt::runtime(RankSchema), RankLevels) + RankTriggers(0, "score") + RankTriggers(1, "best_wave"))
            .c_str());

    Database::Transaction transaction(database_);
    if (transaction.Run("PRAGMA user_version").at(0).Int(0) >= SchemaVersion) return;
    if (!transaction.Run("SELECT 1 FROM sqlite_schema WHERE name = 'deferred_before'").empty()) {
        transaction.Run(R"(INSERT INTO deferred (number, later_set, later_add, later_support)
                           SELECT number, later_set, later_add, later_support FROM deferred_before)");
        transaction.Run("DROP TABLE deferred_before");
    }
    transaction.Run("DELETE FROM rank_counts");
    transaction.Run(RankRebuild(0, "score").c_str());
    transaction.Run(RankRebuild(1, "best_wave").c_str());
    transaction.Run(fmt::format("PRAGMA user_version = {}", SchemaVersion).c_str());
    transaction.Commit();
}

Accounts::Identity Accounts::Create(const std::string& profile) {
    const std::string id = RandomHex(IdBytes), salt = RandomHex(SaltBytes), password = RandomPassword();
    const std::string hash = Hash(password, salt);
    const auto rows = database_.Write(R"(INSERT INTO clients (id, handle, salt, hash, profile, best_wave)
                                         VALUES (?1, ?2, ?3, ?4, ?5, coalesce(?5 ->> 'wave', 0)) RETURNING number)",
                                      {id, "pilot-" + RandomHex(IdBytes), salt, hash, profile});
    const int number = rows.at(0).Int(0);
    Changed();
    return {id, number, CodePrefix(number) + password};
}

std::optional<std::string> Accounts::Profile(const std::string& id) {
    const auto rows = database_.Read("SELECT profile FROM clients WHERE id = ?", {id});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

bool Accounts::Update(const std::string& id, const std::string& changes) {
    Database::Transaction transaction(database_);
    // The profile holds the wave of the latest flight; the leaderboard wants the best of all.
    const auto rows = transaction.Run(R"(UPDATE clients SET profile = json_patch(profile, ?2),
                                                            best_wave = max(best_wave, coalesce(?2 ->> 'wave', 0))
                                         WHERE id = ?1 RETURNING number)",
                                      {id, changes});
    if (rows.empty()) return false;
    // The game pushes the mark of the changes that it has applied, and so they are done with.
    transaction.Run("DELETE FROM deferred WHERE number = ?1 AND change <= (?2 ->> 'client_old_id')",
                    {rows[0].Int(0), changes});
    transaction.Commit();
    Changed();
    return true;
}

std::optional<Accounts::Restored> Accounts::Restore(int number, const std::string& code) {
    const auto rows = database_.Read("SELECT id, profile, salt, hash FROM clients WHERE number = ?", {number});
    const std::string prefix = CodePrefix(number);
    if (rows.empty() || !code.starts_with(prefix)) return std::nullopt;
    const auto& row = rows[0];
    if (!Crypto::SecretsEqual(Hash(code.substr(prefix.size()), row.Text(2)), row.Text(3))) return std::nullopt;
    return Restored{{row.Text(0), number, code}, row.Text(1)};
}

bool Accounts::CreditInvite(int number, int gold, int maxCount, const std::string& sender) {
    Database::Transaction transaction(database_);
    const auto rows = transaction.Run("SELECT invites FROM clients WHERE number = ?", {number});
    if (rows.empty()) return false;
    // The request names no invitee, so one address can only vouch for one.
    const bool newSender = !transaction
                                .Run(R"(INSERT INTO invite_senders (inviter, sender) VALUES (?, ?)
                                        ON CONFLICT DO NOTHING RETURNING inviter)",
                                     {number, sender})
                                .empty();
    if (newSender && rows[0].Int(0) < maxCount) {
        transaction.Run("INSERT INTO deferred (number, later_add) VALUES (?, ?)",
                        {number, DumpJson({{"gold", fmt::format("int${}", gold)}, {"inv_cnt", "int$1"}})});
        transaction.Run("UPDATE clients SET invites = invites + 1 WHERE number = ?", {number});
    }
    transaction.Commit();
    return true;
}

std::optional<Accounts::Deferred> Accounts::PendingChanges(const std::string& id) {
    const auto rows = database_.Read(R"(
        SELECT change, later_set, later_add, later_support FROM clients JOIN deferred USING (number)
        WHERE id = ? AND change > coalesce(profile ->> 'client_old_id', -1) ORDER BY change)",
                                     {id});
    if (rows.empty()) return std::nullopt;
    Json values = Json::object(), increments = Json::object();
    std::string support;
    for (const auto& row : rows) {
        values.update(ObjectOf(row.Text(1)));
        AddIncrements(increments, ObjectOf(row.Text(2)));
        if (!row.Text(3).empty()) support = support.empty() ? row.Text(3) : support + "\n" + row.Text(3);
    }
    values["client_old_id"] = fmt::format("int${}", rows.back().Text(0));
    return Deferred{DumpJson(values), increments.empty() ? "" : DumpJson(increments), support};
}

std::optional<std::vector<std::string>> Accounts::FindOpponents(const std::string& id, int mmScore, int count) {
    if (database_.Read("SELECT 1 FROM clients WHERE id = ?", {id}).empty()) return std::nullopt;
    // The nearest on either side come from the index, so only those few are sorted.
    const auto rows = database_.Read(R"(
        SELECT handle FROM (
            SELECT * FROM (SELECT handle, mm_score FROM clients WHERE mm_score >= ?2 AND id <> ?1
                           ORDER BY mm_score LIMIT ?3)
            UNION ALL
            SELECT * FROM (SELECT handle, mm_score FROM clients WHERE mm_score < ?2 AND id <> ?1
                           ORDER BY mm_score DESC LIMIT ?3))
        ORDER BY abs(mm_score - ?2) LIMIT ?3)",
                                     {id, mmScore, count});
    std::vector<std::string> handles;
    for (const auto& row : rows) handles.push_back(row.Text(0));
    return handles;
}

std::optional<std::string> Accounts::ProfileByHandle(const std::string& handle) {
    const auto rows = database_.Read("SELECT profile FROM clients WHERE handle = ?", {handle});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

std::vector<Accounts::Standing> Accounts::Top(Board board, int count) {
    // Only the shown keys leave the database: a whole profile is a few kilobytes.
    static constexpr const char* Shown = R"(
        SELECT {0}, score, coalesce(profile ->> 'xp', 0), coalesce(profile ->> 'avatar_no', 0),
               coalesce(profile ->> 'name', '')
        FROM clients WHERE {0} > 0 ORDER BY {0} DESC, number LIMIT ?)";
    static const std::string byTrophies = fmt::format(fmt::runtime(Shown), "score"),
                             byWave = fmt::format(fmt::runtime(Shown), "best_wave");
    // Counted before the rows are read, so that a change made meanwhile is read again next time.
    const uint64_t changes = changes_;
    Listing& listed = listed_[board == Board::Trophies ? 0 : 1];
    {
        const std::lock_guard lock(listings_);
        if (listed.Changes == changes && listed.Count == count) return listed.Standings;
    }
    std::vector<Standing> standings;
    for (const auto& row : database_.Read((board == Board::Trophies ? byTrophies : byWave).c_str(), {count}))
        standings.push_back({row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Text(4)});
    const std::lock_guard lock(listings_);
    listed = {changes, count, standings};
    return standings;
}

std::optional<int> Accounts::Rank(Board board, const std::string& id) {
    static const std::string byTrophies = RankQuery("score"), byWave = RankQuery("best_wave");
    const auto rows =
        database_.Read((board == Board::Trophies ? byTrophies : byWave).c_str(), {static_cast<int64_t>(board), id});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Int(0));
}
