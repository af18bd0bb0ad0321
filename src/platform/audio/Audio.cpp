#include "platform/audio/Audio.h"

#include <algorithm>
#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace {

constexpr float LowestPitch = 0.1f, HighestPitch = 4;
/// A sound quieter than this is not given a voice.
constexpr float Inaudible = 0.002f;
/// A sound that gets its voice within this time still starts at its beginning, so that its attack is not lost.
/// Loops keep to the clock, so that two tracks started together stay on one beat.
constexpr float LateStart = 0.5f;

std::unique_ptr<AudioOutput> output;

float PlayablePitch(float pitch) { return pitch > LowestPitch ? std::min(pitch, HighestPitch) : LowestPitch; }

/// Where the source is, in the listener's own space.
Vec3 HeardAt(const AudioSource& source) {
    const Vec3 position = source.GetTransform().Position();
    if (!AudioListener::Current) return position;
    const Transform& ears = AudioListener::Current->GetTransform();
    return glm::inverse(ears.Rotation()) * (position - ears.Position());
}

}  // namespace

std::vector<Audio::Playback> Audio::playbacks_;

void Audio::PlayInterface(const AudioClip& clip, float volume, float pitch) {
    Begin({.Clip = clip, .IsInterface = true, .Volume = volume, .Pitch = PlayablePitch(pitch)});
}

void Audio::OpenDevice() {
    output.reset();
    output = AudioOutput::OpenDevice();
    if (!output) Log::Info("No sound device; playing without sound");
}

void Audio::OpenCapture(bool limited) {
    output.reset();
    output = AudioOutput::OpenCapture(CaptureRate, limited);
    if (!output) Log::Fault("Cannot capture the sound");
}

std::vector<float> Audio::TakeCapture() { return output ? output->TakeCapture() : std::vector<float>(); }

std::vector<std::string> Audio::PlayingClips() {
    std::vector<std::string> names;
    for (const Playback& playback : playbacks_) names.push_back(playback.Clip.Name());
    return names;
}

void Audio::Close() {
    playbacks_.clear();
    output.reset();
}

void Audio::Begin(Playback playback) {
    playback.Length = playback.Clip.Length();
    if (playback.Length > 0) playbacks_.push_back(std::move(playback));
}

void Audio::End(const AudioSource& source, Which which) {
    std::erase_if(playbacks_, [&](const Playback& playback) {
        if (playback.Source != &source || (which == Which::Main && !playback.IsMain)) return false;
        if (output) output->FadeOut(playback.Voice);
        return true;
    });
}

bool Audio::IsSounding(const AudioSource& source) {
    return std::ranges::any_of(playbacks_, [&](const Playback& playback) { return playback.Source == &source; });
}

void Audio::Update() {
    for (Playback& playback : playbacks_) {
        if (playback.Source) playback.Pitch = PlayablePitch(playback.Source->Pitch);
        if (output) Voice(playback);
        playback.Elapsed += Time::UnscaledDelta() * playback.Pitch;
        if (playback.Loop) playback.Elapsed = Repeat(playback.Elapsed, playback.Length);
    }
    // A voice whose time is up is left to run out, because the device's clock is not quite ours.
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.Elapsed >= playback.Length; });
    if (output) output->Update(Time::UnscaledDelta(), AudioListener::Volume);
}

void Audio::Voice(Playback& playback) {
    AudioOutput::Mix mix{playback.Volume, playback.Pitch};
    bool spatial = false;
    if (playback.IsInterface) {
        mix.Gain *= InterfaceVolume;
    } else {
        const AudioSource& source = *playback.Source;
        spatial = source.IsSpatial();
        const bool paused = Time::Scale == 0 && (spatial || source.SilentWhenPaused);
        mix.Gain *= source.Mute || paused ? 0 : source.Volume;
        if (spatial) {
            const Vec3 place = HeardAt(source);
            mix.Gain *= source.Falloff(Length(place));
            // What is close by surrounds the listener, and does not jump from ear to ear.
            mix.Pan = Normalized(place).x * (1 - source.Falloff(2 * Length(place)));
        }
    }

    if (spatial && !(mix.Gain > Inaudible)) {
        output->FadeOut(std::exchange(playback.Voice, 0));
    } else if (playback.Voice) {
        output->Adjust(playback.Voice, mix);
    } else {
        const float from = !playback.Loop && playback.Elapsed < LateStart ? 0 : playback.Elapsed;
        playback.Voice = output->Start(playback.Clip, from, playback.Loop, mix, spatial);
    }
}
