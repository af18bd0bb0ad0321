#include "game/sound/SoundManager.h"

#include "combat/Player.h"
#include "game/GameManager.h"
#include "game/level/LevelManager.h"

namespace {

constexpr float FirstMusicVolume = 0.75f;
/// The chase track takes over when the chase assist is fuller than this, and holds for a while after it drops.
constexpr float ChaseThreshold = 0.8f, ChaseHoldSeconds = 10;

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
    Me->PlayMusic(LevelManager::Me ? LevelManager::Me->BackgroundMusicClip : AudioClip(), true);
    Me->DFCMusic->Volume = 0;
    Me->DFCMusic->Play();
    Me->DFCMusicTimer = 0;
}

void SoundManager::PlayMissionFinsihMusic(END_REASON endReason) {
    if (!Me) return;
    Me->DFCMusic->Stop();
    const bool won = endReason == END_REASON::Victory, lost = endReason == END_REASON::Defeat;
    Me->PlayMusic(won ? Me->clipVictory : lost ? Me->clipDefeat : Me->clipToHangar, false);
}

void SoundManager::OnFrame() {
    if (GameManager::GameMode != GameMODE::Strike) return;
    const float dt = Time::Delta();
    if (Player::Me && Player::Me->DFCPercent > ChaseThreshold) DFCMusicTimer = ChaseHoldSeconds;
    DFCMusicTimer -= dt;
    const bool chasing = DFCMusicTimer > 0;
    BackgroundMusic->Volume = Lerp(BackgroundMusic->Volume, chasing ? 0 : BackgroundMusicMaxVolume, dt);
    DFCMusic->Volume = Lerp(DFCMusic->Volume, chasing ? BackgroundMusicMaxVolume : 0, dt);
}
