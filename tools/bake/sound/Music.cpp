#include <algorithm>
#include <filesystem>
#include <utility>

#include "Bake.h"
#include "Score.h"

namespace {

/// Time for the last notes and the hall to die away.
constexpr float TailSeconds = 2.5f;
constexpr float LowestHertz = 35, HighestHertz = 11000, LoudnessWindow = 10;

std::string BigEndian(size_t value, int bytes) {
    std::string text;
    while (bytes--) text += static_cast<char>(value >> 8 * bytes);
    return text;
}

std::string VariableLength(int value) {
    std::string text(1, static_cast<char>(value & 0x7F));
    while (value >>= 7) text.insert(text.begin(), static_cast<char>(value | 0x80));
    return text;
}

/// A standard MIDI file of one track.
std::string ToMidi(const Score& score) {
    enum { NoteOff = 0x80, NoteOn = 0x90, Control = 0xB0, Program = 0xC0, Volume = 7, Pan = 10, Reverb = 91 };
    std::multimap<int, std::string> events;
    const auto add = [&](int tick, std::initializer_list<int> bytes) {
        events.emplace(tick, std::string(bytes.begin(), bytes.end()));
    };
    events.emplace(0, "\xFF\x51\x03" + BigEndian(static_cast<size_t>(60e6 / score.Tempo + 0.5), 3));
    for (const auto& [name, player] : score.Players) {
        add(0, {Program + player.Channel, player.Program});
        add(0, {Control + player.Channel, Volume, player.Volume});
        add(0, {Control + player.Channel, Pan, 64 + player.Pan});
        add(0, {Control + player.Channel, Reverb, player.Reverb});
    }
    for (const Score::Note& note : score.Notes) add(note.Start + note.Length, {NoteOff + note.Channel, note.Key, 0});
    for (const Score::Note& note : score.Notes) add(note.Start, {NoteOn + note.Channel, note.Key, note.Velocity});
    add(score.Ticks + static_cast<int>(TailSeconds * score.Tempo / 60 * Score::BeatTicks), {0xFF, 0x2F, 0});

    std::string track;
    int last = 0;
    for (const auto& [tick, bytes] : events) track += VariableLength(tick - std::exchange(last, tick)) + bytes;
    return "MThd" + BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(Score::BeatTicks, 2) + "MTrk" +
           BigEndian(track.size(), 4) + track;
}

Signal Perform(const Score& score, const std::string& soundFont, const std::string& scratchFile) {
    std::ofstream(scratchFile, std::ios::binary) << ToMidi(score);
    Signal interleaved = ReadCommand(
        "fluidsynth -q -n -i -g 0.3 -C 0 -o synth.reverb.room-size=0.72 -o synth.reverb.damp=0.4 "
        "-o synth.reverb.level=0.8 -o synth.reverb.width=1 -T raw -O float -F - -r " +
        std::to_string(Rate) + " " + Quoted(soundFont) + " " + Quoted(scratchFile));
    std::filesystem::remove(scratchFile);
    return interleaved;
}

}  // namespace

void BakeMusic(const std::string& output, const std::string& soundFont, const std::vector<std::string>& files) {
    Score score;
    for (const std::string& file : files) ReadLines(file, [&](const Words& line) { score.Take(line); });
    const Signal interleaved = Perform(score, soundFont, output + ".mid");

    const size_t length = Frames(60.0 * score.Ticks / Score::BeatTicks / score.Tempo), tail = Frames(TailSeconds);
    std::vector<Signal> channels(2);
    for (size_t i = 0; i < interleaved.size(); ++i) channels[i % 2].push_back(interleaved[i]);
    float loudness = 0;
    for (Signal& channel : channels) {
        channel.resize(length + tail);
        Apply(channel, Filter(Filter::Pass::High), LowestHertz);
        Apply(channel, Filter(Filter::Pass::Low), HighestHertz);
        FadeOut(channel, TailSeconds / 2);
        if (score.Loops) {
            // What rings on past the end is heard over the beginning, as if the band played it again.
            for (size_t i = 0; i < tail; ++i) channel[i] += channel[length + i];
            channel.resize(length);
        }
        loudness += Loudness(channel, LoudnessWindow) / channels.size();
    }
    for (Signal& channel : channels) Amplify(channel, score.Loudness - loudness);
    WriteOgg(output, channels);
}
