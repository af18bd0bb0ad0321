#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggFile.h"

/// An open OpenAL device with a fixed number of voices and the decoded clips. For the audio code alone.
class AudioOutput {
public:
    struct Mix {
        float Gain = 1, Pitch = 1;
        float Pan = 0;  ///< -1 left to 1 right
    };

    /// Both give null when they fail.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// Without the limiter a capture shows how far the sum would go beyond full scale.
    static std::unique_ptr<AudioOutput> OpenCapture(int rate, bool limited);
    ~AudioOutput();

    /// Gives the number of a new voice, or 0 when the clip is still being decoded or no voice is free.
    /// `expendable` sounds leave a few voices for the music, the radio and the interface.
    int Start(const AudioClip& clip, float fromSeconds, bool loop, Mix mix, bool expendable);
    /// A voice that has ended is ignored by these two.
    void Adjust(int voice, Mix mix);
    void FadeOut(int voice);

    void Update(float seconds, float volume);
    std::vector<float> TakeCapture() { return std::exchange(captured_, {}); }

private:
    struct Sound {
        ALuint Buffer = 0;
        bool IsLong = false;
        float IdleSeconds = 0;
        std::shared_ptr<Samples> Decoded;  ///< empty until the background work has filled it
    };
    struct Voice {
        ALuint Source = 0;
        int Number = 0;  ///< 0 while it is free
        Sound* Playing = nullptr;
        bool Fading = false;
        float FadingSeconds = 0;
    };

    AudioOutput(ALCdevice* device, ALCcontext* context, int captureRate);
    static std::unique_ptr<AudioOutput> Open(ALCdevice* device, std::vector<ALCint> attributes, int captureRate,
                                             bool limited = true);
    Sound& Load(const AudioClip& clip);
    Voice* Find(int number);
    void Capture(float seconds);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::string, Sound> sounds_;
    std::vector<Voice> voices_;
    int lastNumber_ = 0;

    int captureRate_;  ///< 0 on a real device
    double framesDue_ = 0;
    std::vector<float> captured_;
};
