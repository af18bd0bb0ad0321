/*
 * Copies two saved settings to the Mute flags of its sources on enabling; a value other than zero
 * mutes.
 */
#include "ads/SoundMgr.h"

#include "platform/audio/AudioSource.h"
#include "platform/services/Settings.h"

void SoundMgr::OnMusic(bool OnOrOff) {
    if (musicSource) musicSource->Mute = OnOrOff;
}

void SoundMgr::OnSound(bool OnOrOff) {
    for (AudioSource* source : soundSource)
        if (source) source->Mute = OnOrOff;
}

void SoundMgr::OnEnable() {
    OnMusic(Settings::GetInt("MusicOnOrOff") != 0);
    OnSound(Settings::GetInt("SoundOnOrOff") != 0);
}

void SoundMgr::OnStart() {
    // Later instances stay unpublished but still mute their own sources.
    if (!_Instance) _Instance = this;
}
