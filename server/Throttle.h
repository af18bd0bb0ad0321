#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

/// Allows each key only so many failures within a span of time. Any thread may call.
class Throttle {
public:
    Throttle(size_t limit, std::chrono::seconds span) : limit_(limit), span_(span) {}

    /// False when the key has none left. An attempt counts as failed until it is forgiven, so that many at once
    /// cannot slip through together.
    bool Attempt(const std::string& key);
    void Forgive(const std::string& key);

private:
    using Clock = std::chrono::steady_clock;

    size_t limit_;
    std::chrono::seconds span_;
    std::mutex mutex_;
    std::map<std::string, std::deque<Clock::time_point>> failures_;  ///< oldest first
};
