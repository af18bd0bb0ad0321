/*
 * Hands the mounts the client's current missile slots on each call, so calling MakeActive again on
 * a shown fighter refreshes its missiles.
 */
#include "game/hangar/HangarFighter.h"

#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/HangarMissile.h"

void HangarFighter::MakeActive(bool active) {
    SetActive(active);
    for (HangarMissile* mount : PrimMissiles) mount->ShowMissile(GameManager::Client->missile_slot_2);
    for (HangarMissile* mount : SecMissiles) mount->ShowMissile(GameManager::Client->missile_slot_3);
}
