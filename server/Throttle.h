#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "Database.h"

/// Allows each key only so many attempts within a span of time. It keeps them in the database, so that a restart
/// forgets none. Any thread may call.
class Throttle {
public:
    /// `kind` tells its attempts from those of other throttles in the same database.
    Throttle(Database& database, std::string kind, int limit, std::chrono::seconds span);

    /// Nothing when the key has none left; otherwise a ticket. An attempt counts until it is forgiven, so that many at
    /// once cannot slip through together.
    std::optional<int64_t> Attempt(const std::string& key);
    void Forgive(int64_t ticket);

private:
    Database& database_;
    std::string kind_;
    int limit_;
    std::chrono::seconds span_;
};
