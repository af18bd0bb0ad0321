/*
 * Counts attempts as rows, one for each attempt granted, told apart by kind and key. `Attempt`
 * clears old rows, counts and inserts within one transaction, and `Forgive` deletes a row by its
 * ticket.
 */
#include "Throttle.h"

namespace {

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS attempts (
        ticket INTEGER PRIMARY KEY,
        kind   TEXT NOT NULL,
        key    TEXT NOT NULL,
        at     INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS attempts_by_key ON attempts (kind, key, at);
    CREATE INDEX IF NOT EXISTS attempts_by_time ON attempts (kind, at);
)";

/// Seconds of the wall clock, which goes on across restarts.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Throttle::Throttle(Database& database, std::string kind, int limit, std::chrono::seconds span)
    : database_(database), kind_(std::move(kind)), limit_(limit), span_(span) {
    database_.Prepare(Schema);
}

std::optional<int64_t> Throttle::Attempt(const std::string& key) {
    const int64_t now = Now();
    Database::Transaction transaction(database_);
    // Clears the whole kind, not just this key. With a span of 60 at second 1000, rows from 940 or
    // earlier go.
    transaction.Run("DELETE FROM attempts WHERE kind = ? AND at <= ?", {kind_, now - span_.count()});
    const auto counted =
        transaction.Run("SELECT count(*) FROM attempts WHERE kind = ? AND key = ?", {kind_, key}).at(0).Int(0);
    // A refused attempt adds no row, so trying again does not lengthen the wait. With a limit of
    // 3, the fourth is refused.
    if (counted >= limit_) return std::nullopt;
    const auto ticket =
        transaction.Run("INSERT INTO attempts (kind, key, at) VALUES (?, ?, ?) RETURNING ticket", {kind_, key, now})
            .at(0)
            .Int64(0);
    transaction.Commit();
    return ticket;
}

void Throttle::Forgive(int64_t ticket) { database_.Write("DELETE FROM attempts WHERE ticket = ?", {ticket}); }
