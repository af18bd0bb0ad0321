// The words with which a script hears the game: the mix, written to a file, and what is playing.

#include <cstdint>
#include <fstream>

#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"

namespace {

bool capturing = false, limited = true;
std::vector<float> mixed;
std::string heard, lastHeard;

/// Gathers the mix of each frame, and notes the time whenever the clips that play change.
void Gather() {
    const std::vector<float> mix = Audio::TakeCapture();
    mixed.insert(mixed.end(), mix.begin(), mix.end());
    const std::string playing = Join(Audio::PlayingClips(), " ");
    if (playing == lastHeard) return;
    heard += Format("{0:F2} {1}\n", mixed.size() / 2.0 / Audio::CaptureRate, playing);
    lastHeard = playing;
}

template <class Value>
void Put(std::ofstream& file, Value value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Stereo samples of 32-bit floats, so that anything beyond full scale shows as it is.
void WriteWave(const std::filesystem::path& path, const std::vector<float>& samples) {
    constexpr uint16_t Channels = 2, FloatFormat = 3, Bits = 32;
    constexpr uint32_t Rate = Audio::CaptureRate, FrameBytes = Channels * Bits / 8;
    const auto bytes = static_cast<uint32_t>(samples.size() * sizeof(float));
    std::ofstream file(path, std::ios::binary);
    file.write("RIFF", 4);
    Put<uint32_t>(file, 36 + bytes);
    file.write("WAVEfmt ", 8);
    Put<uint32_t>(file, 16);
    Put<uint16_t>(file, FloatFormat);
    Put<uint16_t>(file, Channels);
    Put<uint32_t>(file, Rate);
    Put<uint32_t>(file, Rate * FrameBytes);
    Put<uint16_t>(file, FrameBytes);
    Put<uint16_t>(file, Bits);
    file.write("data", 4);
    Put<uint32_t>(file, bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

const Verb recordVerb(
    "record [NAME]: mixes the sound in memory from now on; a name writes what was mixed since the last record to "
    "NAME.wav beside the pictures, and to NAME.txt the times at which the clips that play changed",
    [](const Args& args) {
        if (!capturing) {
            Audio::OpenCapture(limited);
            Driver::EveryFrame("record", Gather);
            capturing = true;
        }
        Gather();
        if (!args.empty()) {
            if (Driver::Given().Out.empty()) throw std::runtime_error("a recording needs --out");
            WriteWave(Driver::Given().Out / (args[0] + ".wav"), mixed);
            std::ofstream(Driver::Given().Out / (args[0] + ".txt")) << heard;
        }
        mixed.clear();
        heard.clear();
        lastHeard.clear();
        Gather();
    });

bool soloing = false;

/// What is built while a solo holds is silent until the next frame has looked at its clip, so that a sound that
/// begins in the middle of a frame is not heard for that frame.
void HushNewSources() {
    static bool chained = false;
    if (std::exchange(chained, true)) return;
    World::FinishTree = [earlier = World::FinishTree](Object& tree) {
        if (earlier) earlier(tree);
        if (soloing)
            for (AudioSource* source : tree.GetAllInTree<AudioSource>()) source->Mute = true;
    };
}

const Verb unlimitedVerb(
    "unlimited: records without the output's limiter, to show how far beyond full scale the sum goes", [](const Args&) {
        if (capturing) throw std::runtime_error("say it before the first record");
        limited = false;
    });

const Verb soloVerb(
    "solo [PREFIX...]: only the sources whose clips begin so are heard; without one, all are again. "
    "The interface's sounds have no source, and a source that the game mutes itself may slip through",
    [](const Args& args) {
        const Words prefixes = args;
        const auto heardAlone = [prefixes](const AudioSource& source) {
            return std::ranges::any_of(
                prefixes, [&](const std::string& prefix) { return source.Clip.Name().starts_with(prefix); });
        };
        HushNewSources();
        soloing = !prefixes.empty();
        for (AudioSource* source : World::FindAll<AudioSource>()) source->Mute = false;
        if (!soloing) return Driver::EveryFrame("solo", {});
        Driver::EveryFrame("solo", [heardAlone] {
            for (AudioSource* source : World::FindAll<AudioSource>()) source->Mute = !heardAlone(*source);
        });
    });

const Probe soundsProbe("sounds: the clips that are playing, heard or not, in the order they began",
                        [](const Args&) { return Join(Audio::PlayingClips(), " "); });

}  // namespace
