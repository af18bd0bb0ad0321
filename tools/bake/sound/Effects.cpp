#include <algorithm>
#include <cmath>
#include <map>

#include "Bake.h"
#include "Lines.h"
#include "Signal.h"

namespace {

constexpr float LoudnessWindow = 0.2f, LowestHertz = 30;

/// A frequency written "800", or "800>200" for one that glides.
struct Sweep {
    Sweep(const Words& words, const std::string& key, float pitch) : Glide(NumberAfter(words, "glide", 0.1f)) {
        const std::string text = WordAfter(words, key, "0");
        From = std::stof(text) * pitch;
        To = std::stof(text.substr(text.find('>') + 1)) * pitch;
    }
    explicit operator bool() const { return From > 0; }
    float At(float time) const { return From == To ? From : To * std::pow(From / To, std::exp(-time / Glide)); }

    float From, To, Glide;
};

using Wave = float (*)(double turns, Noise&);

/// The sum of the first harmonics, which unlike a sharp edge does not alias.
float Harmonics(double turns, int step) {
    double sum = 0;
    for (int n = 1; n <= 9; n += step) sum += std::sin(Tau * turns * n) / n;
    return sum;
}

const std::map<std::string, Wave> Waves{
    {"noise", [](double, Noise& noise) { return noise.Next(); }},
    {"crackle", [](double, Noise& noise) { return noise.Next() > 0.997f ? noise.Next() : 0.0f; }},
    {"sine", [](double turns, Noise&) -> float { return std::sin(Tau * turns); }},
    {"saw", [](double turns, Noise&) { return Harmonics(turns, 1); }},
    {"square", [](double turns, Noise&) { return Harmonics(turns, 2); }},
};

/// One clip in the making: a sum of layers and then a chain of treatments.
class Effect {
public:
    explicit Effect(const Words& head)
        : noise_(head.at(1)),
          loops_(std::ranges::count(head, "loop") > 0),
          pitch_(NumberAfter(head, "pitch", 1)),
          length_(Frames(NumberAfter(head, "length", 1))),
          // A loop is made twice over and its second half kept, so that the filters meet the seam in full swing.
          mix_(loops_ ? 2 * length_ : length_) {}

    void Take(const Words& line) {
        const auto number = [&](size_t i) { return std::stof(line.at(i)); };
        if (Waves.contains(line[0]))
            AddLayer(line);
        else if (line[0] == "drive")
            Drive(mix_, number(1));
        else if (line[0] == "reverb")
            Reverberate(mix_, number(1), number(2));
        else if (line[0] == "lowpass")
            Apply(mix_, Filter(Filter::Pass::Low), number(1));
        else
            throw std::runtime_error("unknown step " + line[0]);
    }

    Signal Finish(float loudness) {
        Apply(mix_, Filter(Filter::Pass::High), LowestHertz);
        Signal signal(mix_.end() - length_, mix_.end());
        if (!loops_) FadeOut(signal, 0.15f * length_ / Rate);
        Amplify(signal, loudness - Loudness(signal, LoudnessWindow));
        return signal;
    }

private:
    /// The bare wave, filtered, and brought to a level at which all layers compare.
    Signal Tone(const Words& line, size_t count) {
        const Wave wave = Waves.at(line[0]);
        const Sweep hertz(line, "hz", pitch_), low(line, "low", pitch_), band(line, "band", pitch_),
            high(line, "high", pitch_);
        const float ratio = NumberAfter(line, "ring"), ringing = NumberAfter(line, "decay", 1);
        Signal raw(std::min(count, length_));
        double turns = 0;
        for (size_t i = 0; i < raw.size(); ++i) {
            const float time = static_cast<float>(i) / Rate;
            const double bend = ratio > 0 ? 0.25 * std::exp(-time / ringing) * std::sin(Tau * turns * ratio) : 0;
            raw[i] = wave(turns + bend, noise_);
            turns += static_cast<double>(hertz.At(time)) / Rate;
        }

        Filter lowPass(Filter::Pass::Low), highPass(Filter::Pass::High);
        Filter bandPass(Filter::Pass::Band, NumberAfter(line, "q", 1));
        Signal tone(count);
        double energy = 1e-12;
        const size_t measured = std::min(count, std::max(Frames(ringing), Frames(0.01)));
        for (size_t i = 0; i < count; ++i) {
            const float time = static_cast<float>(i % length_) / Rate;
            float sample = raw[i % length_];
            if (low) sample = lowPass.Next(sample, low.At(time));
            if (band) sample = bandPass.Next(sample, band.At(time));
            if (high) sample = highPass.Next(sample, high.At(time));
            tone[i] = sample;
            if (i < measured) energy += sample * sample;
        }
        const float level = std::sqrt(energy / measured);
        for (float& sample : tone) sample /= level;
        return tone;
    }

    void AddLayer(const Words& line) {
        const float attack = NumberAfter(line, "attack", loops_ ? 0 : 0.002f), hold = NumberAfter(line, "hold");
        const float decay = NumberAfter(line, "decay"), flutter = NumberAfter(line, "flutter");
        const float depth = NumberAfter(line, "depth", 0.5f), every = NumberAfter(line, "every");
        float gain = NumberAfter(line, "gain", 1);
        for (int stroke = 0; stroke < NumberAfter(line, "times", 1); ++stroke, gain *= NumberAfter(line, "fade", 1)) {
            const size_t start = Frames(NumberAfter(line, "at") + stroke * every);
            if (start >= length_) break;
            const Signal tone = Tone(line, mix_.size() - start);
            for (size_t i = 0; i < tone.size(); ++i) {
                const double time = static_cast<double>(i % length_) / Rate;
                double level = time < attack ? std::pow(std::sin(Tau / 4 * time / attack), 2) : 1;
                if (decay > 0) level *= std::exp(-std::max(0.0, time - attack - hold) / decay);
                if (flutter > 0) level *= 1 - depth * (0.5 - 0.5 * std::cos(Tau * flutter * time));
                mix_[start + i] += tone[i] * level * gain;
            }
        }
    }

    Noise noise_;
    bool loops_;
    float pitch_;
    size_t length_;
    Signal mix_;
};

}  // namespace

void BakeEffects(const std::string& folder, const std::string& list) {
    std::map<std::string, std::vector<Words>> clips;
    std::vector<Words>* current = nullptr;
    ReadLines(list, [&](const Words& line) {
        if (line[0] == "clip") current = &clips[line.at(1)];
        if (!current) throw std::runtime_error("a step outside any clip");
        if (line[0] == "like") {
            const auto& model = clips.at(line.at(1));
            current->insert(current->end(), model.begin() + 1, model.end());
        } else {
            current->push_back(line);
        }
    });
    for (const auto& [name, lines] : clips) {
        Effect effect(lines[0]);
        for (size_t i = 1; i < lines.size(); ++i) effect.Take(lines[i]);
        WriteOgg(folder + "/" + name + ".ogg", {effect.Finish(NumberAfter(lines[0], "loudness", -20))});
    }
}
