/*
 * Reads a score line by line and lays out its notes in ticks. Instruments and phrases are only
 * stored at first; a section then sets the harmony and adds its length to the piece, and each
 * performing line after it fills that section from its start. Phrases hold names and degrees
 * rather than keys, which Perform resolves against the chord of the moment. So a line may only use
 * instruments and phrases given above it.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>

namespace {

// The random touch adds -5 to 4, so velocities stay between 57 and 116, inside MIDI's range.
constexpr int Octave = 12, Soft = 62, Plain = 92, Accented = 112, Unevenness = 5;

const std::map<std::string, std::vector<int>> ChordKinds{
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"sus2", {0, 2, 7}},
};

const std::map<std::string, std::string> Drums{
    {"kick", "c2"},  {"stick", "c#2"},  {"snare", "d2"}, {"clap", "d#2"}, {"floor", "f2"},
    {"hat", "f#2"},  {"low", "a2"},     {"open", "a#2"}, {"tom", "c3"},   {"crash", "c#3"},
    {"ride", "d#3"}, {"jingle", "f#3"}, {"slap", "d#4"}, {"conga", "e4"}, {"shaker", "a#4"},
};

/// Takes a letter and its accidental off the front of `text`, and gives its semitones above C.
int TakePitch(std::string& text) {
    constexpr int Letters[] = {9, 11, 0, 2, 4, 5, 7};
    const int letter = std::tolower(text.at(0)) - 'a';
    if (letter < 0 || letter > 6) throw std::runtime_error("not a note: " + text);
    // For a lone letter text[1] is the terminating null, so this reads as no accidental.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental ? 2 : 1);
    return Letters[letter] + accidental;
}

// Octaves count as in MIDI with c4 at 60: "a4" gives 9 + 12 * 5 = 69.
int ParseKey(std::string text) {
    const int pitch = TakePitch(text);
    return pitch + Octave * (std::stoi(text) + 1);
}

// The lowest key of this pitch class at or above `lowest`. The second modulo repairs C++'s
// negative remainders: from 60, pitch 7 gives -53 % 12 = -5, then 7, so 67.
int FirstFrom(int lowest, int pitch) { return lowest + ((pitch - lowest) % Octave + Octave) % Octave; }

}  // namespace

// What TakePitch leaves is the kind: "f#m7" becomes root 6 and "m7", while a bare "c" leaves the
// empty kind, a major triad.
Score::Chord Score::ParseChord(const std::string& name) {
    std::string kind = name;
    const int root = TakePitch(kind);
    if (!ChordKinds.contains(kind)) throw std::runtime_error("not a chord: " + name);
    return {root, ChordKinds.at(kind)};
}

std::vector<int> Score::Keys(const std::string& what, const Chord& chord, int lowest) {
    const int root = FirstFrom(lowest, chord.Root);
    if (what == "P") return {root, root + 7, root + Octave};
    // Each tone is placed on its own, so the chord inverts to stay within an octave of `lowest`: C
    // major from 64 gives 72, 64 and 67.
    if (what == "*") {
        std::vector<int> keys;
        for (const int interval : chord.Intervals) keys.push_back(FirstFrom(lowest, chord.Root + interval));
        return keys;
    }
    if (!std::isdigit(what[0])) return {ParseKey(what)};
    // Only odd steps of the scale are chord tones, and seven degrees make an octave: "10" becomes
    // 9, thus one octave plus Intervals[1], the third. A "7" on a triad throws in at().
    const int degree = std::stoi(what) - 1;
    if (degree % 7 % 2) throw std::runtime_error("not a degree of a chord: " + what);
    return {root + degree / 7 * Octave + chord.Intervals.at(degree % 7 / 2)};
}

void Score::Take(const Words& line) {
    const std::string& verb = line[0];
    if (verb == "piece") {
        Tempo = NumberAfter(line, "tempo", Tempo);
        Loudness = NumberAfter(line, "loudness", Loudness);
        Loops = std::ranges::count(line, "loop") > 0;
    } else if (verb == "instrument") {
        instruments_[line.at(1)] = line;
    } else if (verb == "phrase") {
        AddPhrase(line);
    } else if (verb == "beat") {
        AddBeat(line);
    } else if (verb == "section") {
        BeginSection(line);
    } else {
        // Any other first word is taken as the name of an instrument that plays.
        Perform(line);
    }
}

// A further line with the same name appends to the phrase. A step count that does not divide the
// bar fails the length check: 1920 / 7 is 274, and seven of those make only 1918.
void Score::AddPhrase(const Words& line) {
    Phrase& phrase = phrases_[line.at(1)];
    const int step = BarTicks / std::stoi(line.at(2));
    bool held = false;
    for (std::string word : Words(line.begin() + 3, line.end())) {
        if (word == "|") {
            if (phrase.Length % BarTicks) throw std::runtime_error("a bar of the wrong length");
            continue;
        }
        if (word == "-") {
            // A dash lengthens the last note, but after a rest it is more rest. With steps of 240,
            // "c4 - . -" sounds for 480 ticks and is silent for 480.
            if (held) phrase.Strokes.back().Length += step;
        } else if ((held = word != ".")) {
            const int velocity = word.back() == '!' ? Accented : word.back() == '?' ? Soft : Plain;
            if (velocity != Plain) word.pop_back();
            phrase.Strokes.push_back({phrase.Length, step, velocity, word});
        }
        phrase.Length += step;
    }
    if (phrase.Length % BarTicks) throw std::runtime_error("a phrase must fill its last bar");
}

// Drums become fixed note names, kick being "c2" or key 36, so Keys ignores the chord for them.
// Another line with the same name lays more rows over the same bar.
void Score::AddBeat(const Words& line) {
    constexpr int Steps = 16, Step = BarTicks / Steps;
    Phrase& phrase = phrases_[line.at(1)];
    phrase.Length = BarTicks;
    for (size_t i = 2; i < line.size(); i += 2) {
        const std::string& row = line.at(i + 1);
        if (row.size() != Steps) throw std::runtime_error("a drum row has 16 steps");
        for (int step = 0; step < Steps; ++step) {
            const int velocity = row[step] == 'X' ? Accented : row[step] == 'x' ? Plain : Soft;
            if (row[step] != '.') phrase.Strokes.push_back({step * Step, Step, velocity, Drums.at(line[i])});
        }
    }
}

void Score::BeginSection(const Words& line) {
    halfBars_.clear();
    for (const std::string& bar : Words(line.begin() + 1, line.end())) {
        halfBars_.push_back(ParseChord(bar.substr(0, bar.find(','))));
        // Without a comma, find gives npos and npos + 1 wraps to 0, so the whole name is parsed
        // again and one chord fills both halves.
        halfBars_.push_back(ParseChord(bar.substr(bar.find(',') + 1)));
    }
    sectionStart_ = Ticks;
    Ticks += static_cast<int>(halfBars_.size()) * BarTicks / 2;
}

// The settings are read once, when an instrument first plays; a later "instrument" line of that
// name changes nothing.
const Score::Player& Score::Seat(const std::string& name) {
    if (Players.contains(name)) return Players.at(name);
    if (!instruments_.contains(name)) throw std::runtime_error("no instrument named " + name);
    const Words& words = instruments_.at(name);
    const auto whole = [&](const char* key, int fallback) {
        return static_cast<int>(NumberAfter(words, key, fallback));
    };
    // Drums do not count here, and the others skip channel 9: the tenth of them gets 10, and the
    // sixteenth finds no channel left.
    int channel = static_cast<int>(Players.size() - Players.count("drums"));
    channel = name == "drums" ? DrumChannel : channel + (channel >= DrumChannel);
    if (channel > 15) throw std::runtime_error("too many instruments");
    return Players[name] = {channel,
                            whole("program", 0),
                            whole("volume", 100),
                            whole("pan", 0),
                            whole("reverb", 60),
                            ParseKey(WordAfter(words, "from", "c4")),
                            whole("transpose", 0),
                            NumberAfter(words, "gate", 0.97f)};
}

void Score::Perform(const Words& line) {
    const Player& player = Seat(line[0]);
    std::vector<const Phrase*> turns;
    for (const std::string& word : Words(line.begin() + 1, line.end())) {
        const size_t star = word.find('*');
        const auto phrase = phrases_.find(word.substr(0, star));
        if (phrase == phrases_.end()) throw std::runtime_error("no phrase named " + word);
        // "verse*3" enters the phrase three times. The pointers hold because a map does not move
        // its elements.
        turns.insert(turns.end(), star == std::string::npos ? 1 : std::stoi(word.substr(star + 1)), &phrase->second);
    }

    const int length = Ticks - sectionStart_;
    for (int tick = 0, turn = 0; tick < length; ++turn) {
        // The turns repeat until the section is full. With no phrases named, the divisor of 1
        // makes at(0) throw instead of dividing by zero.
        const Phrase& phrase = *turns.at(turn % std::max<size_t>(turns.size(), 1));
        for (const Stroke& stroke : phrase.Strokes) {
            const int start = tick + stroke.Start;
            if (start >= length) continue;
            // A note is cut at the section's end before the gate shortens it: 240 ticks at 0.97
            // sound for 232.
            const int sounding = static_cast<int>(std::min(stroke.Length, length - start) * player.Gate);
            // The chord is the one at the note's start, so a note held over a change keeps its old
            // key.
            for (const int key : Keys(stroke.What, halfBars_[start / (BarTicks / 2)], player.Lowest))
                Notes.push_back({sectionStart_ + start, sounding, player.Channel, key + player.Transpose,
                                 stroke.Velocity + static_cast<int>(touch_.Next() * Unevenness)});
        }
        tick += phrase.Length;
    }
}
