#pragma once

#include "platform/core/Component.h"

class AIAirForce;

/// A place in the formation beside the player, for one friendly fighter.
class SupportPosition : public Component {
public:
    Handle<AIAirForce> MyFighter;

    bool IsOccupied() const;
    /// False when a live fighter holds the place already.
    bool Occupy(AIAirForce& fighter);
    void UnOccupy();
};
