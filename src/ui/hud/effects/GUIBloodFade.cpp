/*
 * Sets the veil's alpha afresh in each frame, from a pulse curve and the share of health lost.
 */
#include "ui/hud/effects/GUIBloodFade.h"

#include "combat/Player.h"
#include "game/GameManager.h"
#include "platform/widgets/Sprite.h"

namespace {

constexpr float LowHealth = 0.3f, Strongest = 0.6f;

}  // namespace

bool GUIBloodFade::IsHealthLow() {
    // The mode is tested first, so the player is not touched outside a fight.
    return GameManager::GameMode == GameMODE::Strike &&
           Player::Me->Hitpoint < LowHealth * Player::Me->MyProps.MaxHitpoint;
}

void GUIBloodFade::OnFrame() {
    texMain->Alpha = 0;
    if (!IsHealthLow()) return;
    const float lost = 1 - Player::Me->Hitpoint / Player::Me->MyProps.MaxHitpoint;
    // With 25 of 100 points left, 0.75 is lost and the clamp holds it to 0.6.
    texMain->Alpha = curve(Time::Now()) * Clamp(lost, 0.0f, Strongest);
}
