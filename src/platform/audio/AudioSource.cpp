/*
 * Turns a source's settings into calls on `Audio`, which tracks what is sounding; the source
 * itself keeps no record of it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

AudioSource& AudioSource::Spatial(float nearDistance, float farDistance) {
    nearDistance_ = nearDistance;
    farDistance_ = farDistance;
    return *this;
}

float AudioSource::Falloff(float distance) const {
    if (!IsSpatial() || distance <= nearDistance_) return 1;
    if (distance >= farDistance_) return 0;
    const float way = (distance - nearDistance_) / (farDistance_ - nearDistance_);
    // Inverse distance alone never reaches 0, so the second factor brings it there at
    // `farDistance_`. With 10 and 110, a distance of 60 gives 10 / 60 * (1 - 0.25) = 0.125.
    return nearDistance_ / distance * (1 - way * way);
}

void AudioSource::Play() {
    // Comes before the check, so this also ends the main sound when nothing new may start.
    Audio::End(*this, Audio::Which::Main);
    if (IsEnabled() && IsActive()) Audio::Begin({.Source = this, .Clip = Clip, .IsMain = true, .Loop = Loop});
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (IsEnabled() && IsActive()) Audio::Begin({.Source = this, .Clip = clip, .Volume = volumeScale});
}

void AudioSource::Stop() { Audio::End(*this, Audio::Which::All); }

bool AudioSource::IsPlaying() const { return Audio::IsSounding(*this); }

void AudioSource::OnEnable() {
    if (PlayOnWake) Play();
}
