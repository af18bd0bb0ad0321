#include "game/sound/SoundManager.h"

#include "game/GameManager.h"

namespace {

constexpr float FirstMusicVolume = 0.75f;

}  // namespace

// Set up on waking, so that the music switch of the settings finds the sources however early it applies itself.
void SoundManager::OnWake() {
    Me = this;
    BackgroundMusic = GetObject().Add<AudioSource>(HangarMusicClip, FirstMusicVolume);
    DFCMusic = GetObject().Add<AudioSource>(DFCMusicClip, 0.0f);
    BackgroundMusic->Loop = DFCMusic->Loop = true;
}

void SoundManager::SetListenerParent(Object& parent) {
    if (!Me) return;
    Object& ears = Me->Listener->GetObject();
    ears.SetParent(&parent);
    ears.GetTransform().SetLocalPosition(Vec3(0));
    ears.GetTransform().SetLocalRotation(NoRotation);
    ears.GetTransform().SetLocalScale(Vec3(1));
}

void SoundManager::PlayMusic(const AudioClip& clip, bool loop) {
    BackgroundMusic->Clip = clip;
    BackgroundMusic->Volume = BackgroundMusicMaxVolume;
    BackgroundMusic->Loop = loop;
    BackgroundMusic->Play();
}

void SoundManager::PlayHangarMusic() {
    if (!Me) return;
    // On the first arrival the clip is already in place, but has never been started.
    const AudioSource& music = *Me->BackgroundMusic;
    if (music.Clip != Me->HangarMusicClip || !music.IsPlaying()) Me->PlayMusic(Me->HangarMusicClip, true);
    Me->DFCMusic->Stop();
}

void SoundManager::PlayMissionMusic() {
    if (!Me) return;
    Me->PlayMusic(AudioClip(), true);
    Me->DFCMusic->Volume = 0;
    Me->DFCMusic->Play();
    Me->DFCMusicTimer = 0;
}

void SoundManager::PlayMissionFinsihMusic(END_REASON endReason) {
    if (!Me) return;
    Me->DFCMusic->Stop();
    const int reason = static_cast<int>(endReason);
    Me->PlayMusic(reason == 0 ? Me->clipVictory : reason == 1 ? Me->clipDefeat : Me->clipToHangar, false);
}

void SoundManager::OnFrame() {
    if (GameManager::GameMode != GameMODE::Strike) return;
    const float dt = Time::Delta();
    DFCMusicTimer -= dt;
    const bool chasing = DFCMusicTimer > 0;
    BackgroundMusic->Volume = Lerp(BackgroundMusic->Volume, chasing ? 0 : BackgroundMusicMaxVolume, dt);
    DFCMusic->Volume = Lerp(DFCMusic->Volume, chasing ? BackgroundMusicMaxVolume : 0, dt);
}
