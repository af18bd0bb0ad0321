#include "Accounts.h"

#include <fmt/format.h>

#include <cstring>

#include "data/GameClient.h"
#include "platform/services/Crypto.h"
#include "platform/services/Json.h"

namespace {

constexpr const char* Schema = R"(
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
    CREATE TABLE IF NOT EXISTS deferred (
        number        INTEGER PRIMARY KEY,
        later_set     TEXT NOT NULL DEFAULT '',
        later_add     TEXT NOT NULL DEFAULT '',
        later_support TEXT NOT NULL DEFAULT '');
)";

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
    return Hex(Crypto::Pbkdf2(password, salt, HashIterations, HashBytes));
}

/// What a restore code holds in front of its password.
std::string CodePrefix(int number) { return GameClient::ClientNoToInvID(number) + "-"; }

/// Raises the entry of a change text, which has the form {"key": "int$amount"}.
void AddIncrement(Json& changes, const char* key, int amount) {
    const std::string entry = changes.value(key, "int$0");
    changes[key] = fmt::format("int${}", std::stoll(entry.substr(entry.find('$') + 1)) + amount);
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& dataFolder) : database_(dataFolder / "contrail.sqlite", Schema) {}

std::vector<Database::Row> Accounts::Run(const char* sql, std::initializer_list<Database::Value> values) {
    const std::lock_guard lock(mutex_);
    return database_.Run(sql, values);
}

Accounts::Identity Accounts::Create(const std::string& profile) {
    const std::string id = RandomHex(IdBytes), salt = RandomHex(SaltBytes), password = RandomPassword();
    const auto rows = Run(R"(INSERT INTO clients (id, handle, salt, hash, profile, best_wave)
                             VALUES (?1, ?2, ?3, ?4, ?5, coalesce(?5 ->> 'wave', 0)) RETURNING number)",
                          {id, "pilot-" + RandomHex(IdBytes), salt, Hash(password, salt), profile});
    const int number = rows.at(0).Int(0);
    return {id, number, CodePrefix(number) + password};
}

std::optional<std::string> Accounts::Profile(const std::string& id) {
    const auto rows = Run("SELECT profile FROM clients WHERE id = ?", {id});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

bool Accounts::Update(const std::string& id, const std::string& changes) {
    // The profile holds the wave of the latest flight; the leaderboard wants the best of all.
    return !Run(R"(UPDATE clients SET profile = json_patch(profile, ?2),
                                      best_wave = max(best_wave, coalesce(?2 ->> 'wave', 0))
                   WHERE id = ?1 RETURNING number)",
                {id, changes})
                .empty();
}

std::optional<Accounts::Restored> Accounts::Restore(int number, const std::string& code) {
    const auto rows = Run("SELECT id, profile, salt, hash FROM clients WHERE number = ?", {number});
    const std::string prefix = CodePrefix(number);
    if (rows.empty() || !code.starts_with(prefix)) return std::nullopt;
    const auto& row = rows[0];
    if (!Crypto::SecretsEqual(Hash(code.substr(prefix.size()), row.Text(2)), row.Text(3))) return std::nullopt;
    return Restored{{row.Text(0), number, code}, row.Text(1)};
}

bool Accounts::CreditInvite(int number, int gold, int maxCount) {
    const std::lock_guard lock(mutex_);
    Database::Transaction transaction(database_);
    const auto rows =
        Run("SELECT invites, later_add FROM clients LEFT JOIN deferred USING (number) WHERE number = ?", {number});
    if (rows.empty()) return false;
    if (rows[0].Int(0) >= maxCount) return true;

    Json additions = ParseJson(rows[0].Text(1)).value_or(Json::object());
    AddIncrement(additions, "gold", gold);
    AddIncrement(additions, "inv_cnt", 1);
    Run("INSERT INTO deferred (number, later_add) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET later_add = ?2",
        {number, DumpJson(additions)});
    Run("UPDATE clients SET invites = invites + 1 WHERE number = ?", {number});
    transaction.Commit();
    return true;
}

std::optional<Accounts::Deferred> Accounts::TakeDeferred(const std::string& id) {
    const auto rows = Run(R"(DELETE FROM deferred WHERE number = (SELECT number FROM clients WHERE id = ?)
                             RETURNING later_set, later_add, later_support)",
                          {id});
    if (rows.empty()) return std::nullopt;
    return Deferred{rows[0].Text(0), rows[0].Text(1), rows[0].Text(2)};
}

std::optional<std::vector<std::string>> Accounts::FindOpponents(const std::string& id, int mmScore, int count) {
    if (!Profile(id)) return std::nullopt;
    // The nearest on either side come from the index, so only those few are sorted.
    const auto rows = Run(R"(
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
    const auto rows = Run("SELECT profile FROM clients WHERE handle = ?", {handle});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

std::vector<Accounts::Standing> Accounts::Top(Board board, int count) {
    const char* sql =
        board == Board::Trophies
            ? "SELECT score, profile FROM clients WHERE score > 0 ORDER BY score DESC, number LIMIT ?"
            : "SELECT best_wave, profile FROM clients WHERE best_wave > 0 ORDER BY best_wave DESC, number LIMIT ?";
    std::vector<Standing> standings;
    for (const auto& row : Run(sql, {count})) standings.push_back({row.Int(0), row.Text(1)});
    return standings;
}

std::optional<int> Accounts::Rank(Board board, const std::string& id) {
    // Among equals the older account ranks first, as in the list.
    const char* sql = board == Board::Trophies ? R"(
        SELECT (SELECT count(*) FROM clients WHERE score >= me.score AND (score > me.score OR number <= me.number))
        FROM clients me WHERE id = ? AND score > 0)"
                                               : R"(
        SELECT (SELECT count(*) FROM clients
                WHERE best_wave >= me.best_wave AND (best_wave > me.best_wave OR number <= me.number))
        FROM clients me WHERE id = ? AND best_wave > 0)";
    const auto rows = Run(sql, {id});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Int(0));
}
