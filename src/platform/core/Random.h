#pragma once

#include <cstdint>

#include "platform/core/Math.h"

/// A small, fast generator that gives the same numbers on every machine. Not for secrets.
class Rng {
public:
    explicit Rng(uint64_t seed = 1) : state_(seed) {}

    uint32_t Next() {
        uint64_t z = state_ += 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }

    /// An integer in [low, high); `low` when that range is empty.
    int Int(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<uint64_t>(int64_t{high} - low);
        return static_cast<int>(low + static_cast<int64_t>((Next() * span) >> 32));
    }

    /// A real in [low, high].
    float Real(float low = 0, float high = 1) {
        constexpr float Largest = (1 << 24) - 1;
        return low + (high - low) * (static_cast<float>(Next() >> 8) / Largest);
    }

    /// A point whose three coordinates are each in [-1, 1].
    Vec3 InCube() { return Vec3{Real(-1, 1), Real(-1, 1), Real(-1, 1)}; }

private:
    uint64_t state_;
};

/// The game's shared random source. What only decorates the picture keeps an `Rng` of its own, so that a seed
/// plays out the same with and without drawing.
class Random {
public:
    /// The seed with which a run begins.
    static constexpr uint64_t FirstSeed = 1;

    static void Seed(uint64_t seed) { shared_ = Rng(seed); }
    static int Int(int low, int high) { return shared_.Int(low, high); }
    static float Real(float low = 0, float high = 1) { return shared_.Real(low, high); }
    /// -1 or 1, at equal odds.
    static int Sign() { return Int(0, 2) * 2 - 1; }
    static Vec3 InCube() { return shared_.InCube(); }

private:
    static inline Rng shared_{FirstSeed};
};
