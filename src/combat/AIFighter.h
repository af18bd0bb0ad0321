#pragma once

#include <vector>

#include "combat/AIFighterSkin.h"
#include "combat/AbstractFighter.h"
#include "platform/core/Template.h"

/// The model rig of a fighter that the player does not fly.
class AIFighter : public AbstractFighter {
public:
    float SatRotationSpeed = 50;  ///< the cap on its turn rate, in degrees per second
    /// One for each fighter of the database. Only the one that is worn gets built.
    std::vector<Template<AIFighterSkin>> Skins;
    Handle<AIFighterSkin> MySkin;
};
