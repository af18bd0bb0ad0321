/*
 * Turns a list of lines into spoken radio clips. A "speaker" line sets the voice for the clips
 * below it, and each "clip" line goes through Speak for raw speech, then Transmit for the radio
 * sound, then into an Ogg file. The noise is seeded with the clip's name, so its hiss repeats from
 * bake to bake.
 */
#include <cmath>

#include "Bake.h"
#include "Lines.h"
#include "Signal.h"

namespace {

constexpr float LowestHertz = 330, HighestHertz = 3200, RadioLoudness = -14.5f;
/// The carrier is open for a moment before and after the words.
constexpr float LeadSeconds = 0.1f, TailSeconds = 0.22f, SquelchSeconds = 0.07f;
constexpr float Hiss = 0.05f, Squelch = 0.45f, KeyTone = 0.12f, KeyHertz = 1250, KeySeconds = 0.045f;

void LimitBand(Signal& signal) {
    for (int pass = 0; pass < 2; ++pass) {
        Apply(signal, Filter(Filter::Pass::High), LowestHertz);
        Apply(signal, Filter(Filter::Pass::Low), HighestHertz);
    }
}

Signal Speak(const Words& speaker, const std::string& text) {
    // The "silence" effect trims the front, so the speech is reversed around it to lose its quiet
    // end instead.
    return ReadCommand("espeak-ng --stdout -v " + Quoted(speaker.at(1)) + " -p " +
                       Quoted(WordAfter(speaker, "pitch", "50")) + " -s " + Quoted(WordAfter(speaker, "speed", "170")) +
                       " " + Quoted(text) + " | sox -R -V1 -v 0.5 -t wav - -t f32 -r " + std::to_string(Rate) +
                       " - reverse silence 1 0.01 0.2% reverse");
}

/// A voice as a pilot's headset gives it: keyed with a pip, narrow, a little overdriven, closed by the squelch.
Signal Transmit(Signal speech, Noise noise) {
    LimitBand(speech);
    Drive(speech, 3);
    Signal signal(Frames(LeadSeconds));
    signal.insert(signal.end(), speech.begin(), speech.end());
    signal.resize(signal.size() + Frames(TailSeconds));

    // After the words come 0.07 s of hiss, 0.07 s of louder squelch and 0.08 s without added
    // noise.
    const size_t closing = signal.size() - Frames(TailSeconds - SquelchSeconds);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double time = static_cast<double>(i) / Rate;
        if (time < KeySeconds)
            signal[i] += KeyTone * std::sin(Tau * KeyHertz * time) * std::sin(Tau / 2 * time / KeySeconds);
        if (i < closing + Frames(SquelchSeconds)) signal[i] += noise.Next() * (i < closing ? Hiss : Squelch);
    }
    // Drive made overtones outside the band, and the pip and noise were never filtered, so the
    // band is limited again.
    LimitBand(signal);
    Amplify(signal, RadioLoudness - Loudness(signal, 1));
    return signal;
}

}  // namespace

void BakeRadio(const std::string& folder, const std::string& list) {
    // Until a "speaker" line fills this, a clip throws at speaker.at(1).
    Words speaker;
    ReadLines(list, [&](const Words& line) {
        if (line[0] == "speaker") {
            speaker = line;
        } else if (line[0] == "clip") {
            std::string text;
            for (size_t i = 2; i < line.size(); ++i) text += line[i] + " ";
            WriteOgg(folder + "/" + line.at(1) + ".ogg", {Transmit(Speak(speaker, text), Noise(line[1]))});
        } else {
            throw std::runtime_error("unknown line " + line[0]);
        }
    });
}
