#pragma once

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

inline constexpr int Rate = 44100;
inline constexpr double Tau = 2 * std::numbers::pi;

/// One channel of sound; 1 is full scale.
using Signal = std::vector<float>;

inline size_t Frames(double seconds) { return static_cast<size_t>(seconds * Rate + 0.5); }

/// White noise in [-1, 1), the same for the same name.
class Noise {
public:
    explicit Noise(const std::string& name) {
        for (const char letter : name) state_ = state_ * 131 + static_cast<uint8_t>(letter);
    }
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state_ >> 40) / (1 << 23) - 1;
    }

private:
    uint64_t state_ = 1;
};

/// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    enum class Pass { Low, Band, High };

    explicit Filter(Pass pass, float q = 0.707f) : pass_(pass), damping_(1 / q) {}
    float Next(float input, float hertz);

private:
    Pass pass_;
    float damping_, first_ = 0, second_ = 0, hertz_ = -1, tuning_ = 0;
};

void Apply(Signal& signal, Filter filter, float hertz);
/// Saturates; `amount` is how far the highest peak is pushed into the curve.
void Drive(Signal& signal, float amount);
/// Adds a dark reverberation that dies away in about `seconds`.
void Reverberate(Signal& signal, float share, float seconds);
void FadeOut(Signal& signal, float seconds);

/// Decibels of the loudest stretch of `window` seconds, with the deep bass discounted as the ear does.
float Loudness(Signal signal, float window);
/// Amplifies, and rounds off the peaks that would leave too little room for the codec and the mix.
void Amplify(Signal& signal, float decibels);

std::string Quoted(const std::string& word);
/// Runs a shell command that prints 32-bit samples.
Signal ReadCommand(const std::string& command);
void WriteOgg(const std::string& path, const std::vector<Signal>& channels);
