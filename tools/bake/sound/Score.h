#pragma once

#include <map>

#include "Lines.h"
#include "Signal.h"

/// A piece of music, read line by line and turned into timed notes.
class Score {
public:
    static constexpr int BeatTicks = 480, BarTicks = 4 * BeatTicks, DrumChannel = 9;

    struct Note {
        int Start, Length, Channel, Key, Velocity;
    };
    struct Player {
        int Channel, Program, Volume, Pan, Reverb;
        int Lowest;  ///< chords are voiced upward from this key
        int Transpose;
        float Gate;  ///< the share of its written length for which a note sounds
    };

    void Take(const Words& line);

    float Tempo = 120, Loudness = -21;
    bool Loops = false;
    int Ticks = 0;
    std::map<std::string, Player> Players;  ///< those that have played
    std::vector<Note> Notes;

private:
    struct Chord {
        int Root;
        std::vector<int> Intervals;
    };
    /// Something to strike: a note, a degree of the current chord, or a drum.
    struct Stroke {
        int Start, Length, Velocity;
        std::string What;
    };
    struct Phrase {
        int Length = 0;
        std::vector<Stroke> Strokes;
    };

    static Chord ParseChord(const std::string& name);
    static std::vector<int> Keys(const std::string& what, const Chord& chord, int lowest);
    void AddPhrase(const Words& line);
    void AddBeat(const Words& line);
    void BeginSection(const Words& line);
    void Perform(const Words& line);
    const Player& Seat(const std::string& name);

    std::map<std::string, Words> instruments_;
    std::map<std::string, Phrase> phrases_;
    std::vector<Chord> halfBars_;  ///< the current section's harmony
    int sectionStart_ = 0;
    Noise touch_{"touch"};
};
