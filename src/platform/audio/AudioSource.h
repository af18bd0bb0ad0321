#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

/// Plays clips from an object. It runs on unscaled time, and falls silent when it is switched off or destroyed.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip, float volume = 1) : Clip(std::move(clip)), Volume(volume) {}

    /// `Clip` and `Loop` are read by `Play`; the rest also changes what is already sounding.
    AudioClip Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    /// Plays each time the source is switched on.
    bool PlayOnWake = false;
    /// Not heard while the time scale is 0. Spatial sources never are.
    bool SilentWhenPaused = false;

    /// Places the sound in the world: at full volume within `nearDistance`, and gone at `farDistance`.
    AudioSource& Spatial(float nearDistance, float farDistance);
    bool IsSpatial() const { return farDistance_ > 0; }
    /// The share of the volume that carries that far.
    float Falloff(float distance) const;

    /// Starts `Clip` from its beginning. A source that is switched off plays nothing.
    void Play();
    /// Plays a clip once, on top of whatever is sounding.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// Follows the clips' lengths and the clock alone, so it is the same with and without a sound device.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float nearDistance_ = 0, farDistance_ = 0;
};
