/*
 * Ties a friendly fighter to its formation place with a handle on each side, which are set
 * together and cleared together.
 */
#include "combat/SupportPosition.h"

#include "combat/AIAirForce.h"

bool SupportPosition::IsOccupied() const { return IsAlive(MyFighter); }

bool SupportPosition::Occupy(AIAirForce& fighter) {
    if (IsOccupied()) return false;
    MyFighter = fighter;
    fighter.MySupportPos = this;
    return true;
}

void SupportPosition::UnOccupy() {
    if (MyFighter) MyFighter->MySupportPos = nullptr;
    MyFighter = nullptr;
}
