#pragma once

#include <chrono>

/// Hashing a password is the costly part of a request, so only a few hashes run at once and a flood of guesses cannot
/// take every core. Any thread may call.
class HashGate {
public:
    static constexpr int Width = 2;
    /// How long a request waits for room before it is turned away.
    static constexpr std::chrono::milliseconds Patience{100};

    /// Holds a place for as long as it lives. Throws a `Refusal` when none comes free in time.
    class Place {
    public:
        Place();
        Place(const Place&) = delete;
        ~Place();
    };
};
