#include "ui/hud/GUIMissileWarning.h"

#include "combat/Player.h"
#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"

void GUIMissileWarning::SetShown(bool shown) {
    SetActive(shown);
    for (Widget* part : wdgAll) part->SetActive(shown);
}

void GUIMissileWarning::OnFrame() {
    // The panel may stay up while the end of the mission is shown, but a siren over the wreck or the results is
    // only noise.
    if (auto* siren = GetComponent<AudioSource>())
        siren->Mute = GameManager::GameMode != GameMODE::Strike || !IsAlive(Player::Me);
    blinkTimer_ -= Time::Delta();
    if (blinkTimer_ >= 0) return;
    blinkTimer_ = BlinkDuration;
    blink_ = !blink_;
    for (Widget* part : wdgAll) part->Tint = blink_ ? colBlink2 : colBlink1;
}
