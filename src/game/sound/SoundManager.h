#pragma once

#include "game/MissionEnd.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

/// Plays the music of the hangar, the level, the chase and the mission's end, and carries the game's one listener.
/// Its static calls do nothing in a scene without it.
class SoundManager : public Component {
public:
    static inline Handle<SoundManager> Me;

    static void SetListenerParent(Object& parent);
    static void PlayHangarMusic();
    static void PlayMissionMusic();
    static void PlayMissionFinsihMusic(END_REASON endReason);

    AudioClip HangarMusicClip, DFCMusicClip;
    AudioClip clipVictory, clipDefeat, clipToHangar;
    Handle<AudioListener> Listener;  ///< on an object of its own
    float BackgroundMusicMaxVolume = 1;

    Handle<AudioSource> BackgroundMusic, DFCMusic;
    float DFCMusicTimer = 0;  ///< seconds for which the chase track still holds

private:
    void OnWake() override;
    void OnFrame() override;
    void PlayMusic(const AudioClip& clip, bool loop);
};
