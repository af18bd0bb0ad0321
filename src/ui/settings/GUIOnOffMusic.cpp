#include "ui/settings/GUIOnOffMusic.h"

#include "game/GameManager.h"
#include "game/sound/SoundManager.h"

void GUIOnOffMusic::SetON() {
    SoundManager& sound = *SoundManager::Me;
    sound.BackgroundMusicMaxVolume = sound.BackgroundMusic->Volume = MaxMusicVolume;
    // At start-up the loader's jingle is still sounding; the first scene begins its own music.
    if (!GameManager::IsOnSplashScreen && !sound.BackgroundMusic->IsPlaying()) sound.BackgroundMusic->Play();
}

void GUIOnOffMusic::SetOFF() {
    SoundManager& sound = *SoundManager::Me;
    // The chase track would not fade by itself while the game is paused.
    sound.BackgroundMusicMaxVolume = sound.BackgroundMusic->Volume = sound.DFCMusic->Volume = 0;
    sound.BackgroundMusic->Stop();
}
