/*
 * Plays clips through OpenAL, on the machine's device or on a loopback device that renders into
 * memory. Start loads a clip, takes a free voice and returns its number, which Adjust and FadeOut
 * accept until Update releases the voice; 0 stands for no voice throughout. Voices of the same
 * clip share one buffer in sounds_ and point to its entry, so an entry must outlive the voices
 * that play it. Update has to run regularly, because it alone frees voices and drops unused long
 * clips.
 */
#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>

#include "platform/core/Mailbox.h"
#include "platform/core/Math.h"

namespace {

constexpr int VoiceCount = 64, ReservedVoices = 12;
/// Longer clips are decoded off the main thread, and dropped after a while without use.
constexpr float LongClipSeconds = 5, KeepLongClipSeconds = 30;
/// The mixer glides to a new gain, so a voice is first turned down and stopped only then, without a click.
constexpr float FadeSeconds = 0.06f;
/// Even a sound straight to one side stays a little in the other ear.
constexpr float WidestPan = 0.8f;
/// Panning shares a mono clip out between the ears; this gives it back the level of a stereo one.
constexpr float MonoGain = 1.6f;

ALuint Upload(const Samples& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the caller may free them at once.
    alBufferData(buffer, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.Values.data(),
                 static_cast<ALsizei>(samples.Values.size() * sizeof(int16_t)), samples.Rate);
    return buffer;
}

void Apply(ALuint source, ALuint buffer, AudioOutput::Mix mix) {
    ALint channels = 0;
    alGetBufferi(buffer, AL_CHANNELS, &channels);
    const float side = mix.Pan * WidestPan;
    alSourcef(source, AL_GAIN, Clamp01(mix.Gain) * (channels == 1 ? MonoGain : 1));
    alSourcef(source, AL_PITCH, mix.Pitch);
    // Puts the source on a unit circle in front of the listener: a pan of 1 gives a side of 0.8
    // and a depth of -0.6. The pan must lie within -1 and 1, or the root could have a negative
    // argument.
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
}

}  // namespace

// A capture rate of 0 marks a real device, for which Update does no capturing.
std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() { return Open(alcOpenDevice(nullptr), {}, 0); }

std::unique_ptr<AudioOutput> AudioOutput::OpenCapture(int rate, bool limited) {
    // Nothing but these attributes tells a loopback device its format. Float samples let a mix
    // without the limiter go beyond 1.
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate},
                rate, limited);
}

// Takes over the device: it is closed here when no context can be made, and otherwise by the
// destructor of the output. The attributes are pairs, and the single 0 that ends the list is added
// here.
std::unique_ptr<AudioOutput> AudioOutput::Open(ALCdevice* device, std::vector<ALCint> attributes, int captureRate,
                                               bool limited) {
    if (!device) return nullptr;
    // The limiter is what keeps a pile of explosions from clipping.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, limited ? ALC_TRUE : ALC_FALSE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput(device, context, captureRate));
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context, int captureRate)
    : device_(device), context_(context), voices_(VoiceCount), captureRate_(captureRate) {
    alcMakeContextCurrent(context_);
    // The gain that comes in already includes the falloff with distance, so the position serves
    // for panning alone.
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices_) {
        alGenSources(1, &voice.Source);
        // Stereo clips go straight to the two output channels; mono clips are still panned by
        // position.
        alSourcei(voice.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // A source's gain is capped at 1 unless told otherwise, which would cancel MonoGain for a
        // mono clip at full volume.
        alSourcef(voice.Source, AL_MAX_GAIN, MonoGain);
    }
}

AudioOutput::~AudioOutput() {
    // The sources go before the buffers, because OpenAL refuses to delete a buffer that a source
    // still uses. Both need the context.
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.Source);
    for (const auto& [name, sound] : sounds_) alDeleteBuffers(1, &sound.Buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Gives the entry of a clip, whose buffer may still be 0. A short clip is decoded and uploaded at
// once. A long one is decoded in the background, and the first call that finds its samples ready
// uploads them; until then Start returns 0, and Audio tries again in its next update.
AudioOutput::Sound& AudioOutput::Load(const AudioClip& clip) {
    const auto [entry, fresh] = sounds_.try_emplace(clip.Name());
    Sound& sound = entry->second;
    if (fresh && clip.Length() > LongClipSeconds) {
        sound.IsLong = true;
        sound.Decoded = std::make_shared<Samples>();
        const auto result = std::make_shared<Samples>();
        // The worker writes to a result of its own, and the second function moves it to where Load
        // looks. Both share ownership of what they touch, so they may finish after the entry is
        // gone.
        Mailbox::RunInBackground([result, name = clip.Name()] { *result = OggFile(name).Decode(); },
                                 [result, decoded = sound.Decoded] { *decoded = std::move(*result); });
    } else if (fresh) {
        sound.Buffer = Upload(OggFile(clip.Name()).Decode());
    } else if (sound.Decoded && !sound.Decoded->Values.empty()) {
        sound.Buffer = Upload(*std::exchange(sound.Decoded, nullptr));
    }
    return sound;
}

AudioOutput::Voice* AudioOutput::Find(int number) {
    const auto voice = std::ranges::find(voices_, number, &Voice::Number);
    return voice == voices_.end() ? nullptr : &*voice;
}

int AudioOutput::Start(const AudioClip& clip, float fromSeconds, bool loop, Mix mix, bool expendable) {
    // An expendable sound must leave the reserve alone: with 52 of the 64 voices busy, 12 are free
    // and it is refused, while other sounds can start until all 64 are taken.
    if (std::ranges::count(voices_, 0, &Voice::Number) <= (expendable ? ReservedVoices : 0)) return 0;
    Sound& sound = Load(clip);
    if (!sound.Buffer) return 0;

    Voice& voice = *Find(0);
    // Only the OpenAL source is carried over, so no fade remains from the last use. The new number
    // keeps a caller with an old one from reaching this voice.
    voice = {voice.Source, ++lastNumber_, &sound};
    alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(sound.Buffer));
    alSourcei(voice.Source, AL_LOOPING, loop);
    alSourcef(voice.Source, AL_SEC_OFFSET, fromSeconds);
    Apply(voice.Source, sound.Buffer, mix);
    alSourcePlay(voice.Source);
    return voice.Number;
}

void AudioOutput::Adjust(int number, Mix mix) {
    // 0 is ruled out before the search, since Find(0) would return a free voice, which plays
    // nothing.
    if (const Voice* voice = number ? Find(number) : nullptr) Apply(voice->Source, voice->Playing->Buffer, mix);
}

void AudioOutput::FadeOut(int number) {
    if (Voice* voice = number ? Find(number) : nullptr) {
        voice->Fading = true;
        alSourcef(voice->Source, AL_GAIN, 0);
    }
}

void AudioOutput::Update(float seconds, float volume) {
    alListenerf(AL_GAIN, Clamp01(volume));
    // Every sound ages here, and the loop below sets those with a voice back to 0. A sound in use
    // can therefore never reach the age at which it is dropped.
    for (auto& [name, sound] : sounds_) sound.IdleSeconds += seconds;
    for (Voice& voice : voices_) {
        if (!voice.Number) continue;
        voice.Playing->IdleSeconds = 0;
        ALint state = 0;
        alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
        // The time is compared before it is added to: at 60 updates a second, a fading voice
        // passes 0.06 s in the fourth update and is stopped in the fifth.
        if (state == AL_STOPPED || voice.FadingSeconds > FadeSeconds) {
            alSourceStop(voice.Source);
            // Detached so that the buffer can be deleted later.
            alSourcei(voice.Source, AL_BUFFER, 0);
            voice = {voice.Source};
        } else if (voice.Fading) {
            voice.FadingSeconds += seconds;
        }
    }
    std::erase_if(sounds_, [](const auto& entry) {
        const Sound& sound = entry.second;
        if (!sound.IsLong || sound.IdleSeconds < KeepLongClipSeconds) return false;
        // The buffer is 0 if the clip was never uploaded, and OpenAL ignores that.
        alDeleteBuffers(1, &sound.Buffer);
        return true;
    });
    if (captureRate_) Capture(seconds);
}

void AudioOutput::Capture(float seconds) {
    // The fraction of a frame is carried over: at a rate of 44100, an update of 1/144 s is due
    // 306.25 frames, so 306 are rendered and every fourth update makes it 307.
    framesDue_ += static_cast<double>(seconds) * captureRate_;
    const int frames = TruncToInt(framesDue_);
    framesDue_ -= frames;
    const size_t start = captured_.size();
    captured_.resize(start + 2 * static_cast<size_t>(frames));
    if (frames > 0) alcRenderSamplesSOFT(device_, captured_.data() + start, frames);
}
