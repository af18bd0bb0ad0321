#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Gold, score, experience and ammunition are 32-bit amounts whose sums stop at the limits and never wrap.

constexpr int Saturated(int64_t amount) {
    return static_cast<int>(
        std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void AddAmount(int& total, int64_t change) { total = Saturated(total + change); }
constexpr void TakeAmount(int& total, int64_t change) { total = Saturated(total - change); }
