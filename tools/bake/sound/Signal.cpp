/*
 * Holds the sound processing and the piping to and from shell commands that the bakers share. Most
 * effects change a signal in place and keep its length, while Loudness works on a copy and only
 * measures. Levels are meant to be set by measuring first and passing the difference to Amplify.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

float Filter::Next(float input, float hertz) {
    // The tangent is costly, so it is renewed only when the frequency changes; hertz_ starts at -1
    // to force the first one. The frequency must stay below Rate / 2, where the tangent runs away.
    if (hertz != hertz_) tuning_ = std::tan(Tau / 2 * (hertz_ = hertz) / Rate);
    // The low and band outputs feed back within the same sample, so `high` is solved for directly
    // instead of using outputs one sample late.
    const float high = (input - (damping_ + tuning_) * first_ - second_) / (1 + tuning_ * (damping_ + tuning_));
    const float band = tuning_ * high + first_, low = tuning_ * band + second_;
    first_ = band + tuning_ * high;
    second_ = low + tuning_ * band;
    return pass_ == Pass::Low ? low : pass_ == Pass::High ? high : band * damping_;
}

void Apply(Signal& signal, Filter filter, float hertz) {
    for (float& sample : signal) sample = filter.Next(sample, hertz);
}

void Drive(Signal& signal, float amount) {
    // The tiny start keeps silence from dividing by zero. Since the peak is divided out, the
    // input's level does not matter: with amount 3, a sample at a tenth of the peak becomes
    // tanh(0.3), about 0.29.
    float peak = 1e-9f;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    for (float& sample : signal) sample = std::tanh(sample / peak * amount);
}

void Reverberate(Signal& signal, float share, float seconds) {
    constexpr size_t Echoes[] = {1427, 1621, 1867, 2053, 2399, 2801}, Diffusers[] = {557, 341, 223};
    constexpr float Brightness = 0.4f, Diffusion = 0.6f;
    Signal wet(signal.size());
    for (const size_t delay : Echoes) {
        // The passes made in `seconds` multiply up to 0.001, or -60 dB. For one second, a delay of
        // 1427 gives about 0.8.
        const float feedback = std::pow(0.001f, delay / (seconds * Rate));
        Signal line(delay);
        float dulled = 0;
        for (size_t i = 0; i < signal.size(); ++i) {
            float& cell = line[i % delay];
            wet[i] += cell / std::size(Echoes);
            dulled += (cell - dulled) * Brightness;
            cell = signal[i] + dulled * feedback;
        }
    }
    // These all-pass stages smear the echoes in time without colouring the sound.
    for (const size_t delay : Diffusers) {
        Signal line(delay);
        for (size_t i = 0; i < wet.size(); ++i) {
            const float old = line[i % delay];
            line[i % delay] = wet[i] + old * Diffusion;
            wet[i] = old - line[i % delay] * Diffusion;
        }
    }
    // The signal is not extended, so a tail needs silence already at its end.
    for (size_t i = 0; i < signal.size(); ++i) signal[i] += wet[i] * share;
}

void FadeOut(Signal& signal, float seconds) {
    const size_t count = std::min(Frames(seconds), signal.size());
    for (size_t i = 0; i < count; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / count;
}

float Loudness(Signal signal, float window) {
    Apply(signal, Filter(Filter::Pass::High, 0.5f), 80);
    const size_t count = std::min(Frames(window), signal.size());
    double energy = 0, most = 1e-12;
    for (size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        // Sliding the sum avoids adding up each window afresh. The floor of 1e-12 keeps the
        // logarithm finite in silence.
        if (i >= count) energy -= signal[i - count] * signal[i - count];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / count);
}

void Amplify(Signal& signal, float decibels) {
    constexpr float Knee = 0.5f, Ceiling = 0.8f;
    const float gain = std::pow(10.0f, decibels / 20);
    for (float& sample : signal) {
        sample *= gain;
        // Samples up to 0.5 pass unbent, and the curve joins there with the same steepness: 1
        // becomes about 0.78, and nothing exceeds 0.8.
        if (const float over = std::abs(sample) - Knee; over > 0)
            sample = std::copysign(Knee + (Ceiling - Knee) * std::tanh(over / (Ceiling - Knee)), sample);
    }
}

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    // A quote mark closes the string, adds an escaped mark and reopens it.
    for (const char letter : word) quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return quoted + "'";
}

Signal ReadCommand(const std::string& command) {
    Signal signal;
    FILE* pipe = popen(command.c_str(), "r");
    float block[4096];
    while (const size_t count = pipe ? std::fread(block, sizeof(float), std::size(block), pipe) : 0)
        signal.insert(signal.end(), block, block + count);
    // A shell pipeline reports only its last command's status, so an earlier failure may show
    // merely as no samples.
    if (!pipe || pclose(pipe) != 0 || signal.empty()) throw std::runtime_error("no sound from: " + command);
    return signal;
}

void WriteOgg(const std::string& path, const std::vector<Signal>& channels) {
    Signal interleaved;
    // Every channel must be at least as long as the first.
    for (size_t i = 0; i < channels[0].size(); ++i)
        for (const Signal& channel : channels) interleaved.push_back(channel[i]);
    const std::string command = "sox -R -t f32 -r " + std::to_string(Rate) + " -c " + std::to_string(channels.size()) +
                                " - -C 4 " + Quoted(path);
    FILE* pipe = popen(command.c_str(), "w");
    if (pipe) std::fwrite(interleaved.data(), sizeof(float), interleaved.size(), pipe);
    // pclose waits for sox to finish, and its status tells whether the file was encoded.
    if (!pipe || pclose(pipe) != 0) throw std::runtime_error("cannot write " + path);
}
