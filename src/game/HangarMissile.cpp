/*
 * Switches models so that only the chosen index shows; -1 matches none, and `UID` keeps the weapon
 * for the timer in `Hide`.
 */
#include "game/HangarMissile.h"

void HangarMissile::ShowMissile(int uid) {
    UID = uid;
    ShowOnly(uid);
}

void HangarMissile::Hide(float reloadDur) {
    ShowOnly(-1);
    CallLater(reloadDur, [this] { ShowCurMissile(); });
}

void HangarMissile::ShowOnly(int weapon) {
    for (int i = 0; i < std::ssize(Missiles); ++i)
        if (Missiles[i] && Missiles[i]->IsSwitchedOn() != (i == weapon)) Missiles[i]->SetActive(i == weapon);
}
