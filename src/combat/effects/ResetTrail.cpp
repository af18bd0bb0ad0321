/*
 * Finds the player's current fighter and clears its trails, or does nothing when there is none.
 */
#include "combat/effects/ResetTrail.h"

#include "combat/Player.h"
#include "combat/PlayerFighter.h"
#include "combat/PlayerFighters.h"

void ResetTrail::operator()() const {
    if (PlayerFighter* fighter = Player::Me ? Player::Me->Fighters->MyFighter() : nullptr) fighter->ClearTrails();
}
