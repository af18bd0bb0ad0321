#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"

class AudioSource;

/// Keeps time for all that is playing, and hands what can be heard to the output, if there is one.
class Audio {
public:
    static constexpr int CaptureRate = 44100;

    /// Scales the sounds of `PlayInterface`.
    static inline float InterfaceVolume = 1;
    /// Plays a click or the like, which belongs to no object and so outlives the widget that made it.
    static void PlayInterface(const AudioClip& clip, float volume = 1, float pitch = 1);

    /// Opens the machine's sound device. Without one the game goes on in silence.
    static void OpenDevice();
    /// Mixes into memory in place of a device, as fast as the frames run. Without the limiter the mix shows how
    /// far beyond full scale it would go.
    static void OpenCapture(bool limited = true);
    /// What has been mixed since the last call: left and right in turn, 1 being full scale.
    static std::vector<float> TakeCapture();
    /// The names of the clips that are playing, heard or not.
    static std::vector<std::string> PlayingClips();

    /// For the engine: once after each frame, and when it stops.
    static void Update();
    static void Close();

private:
    friend class AudioSource;

    /// One playing of one clip.
    struct Playback {
        Handle<AudioSource> Source;
        AudioClip Clip;
        bool IsMain = false, IsInterface = false, Loop = false;
        float Volume = 1, Pitch = 1;
        float Length = 0, Elapsed = 0;
        int Voice = 0;  ///< the output's number for it; 0 while it has none
    };
    enum class Which { Main, All };

    static void Begin(Playback playback);
    static void End(const AudioSource& source, Which which);
    static bool IsSounding(const AudioSource& source);
    static void Voice(Playback& playback);

    static std::vector<Playback> playbacks_;
};
