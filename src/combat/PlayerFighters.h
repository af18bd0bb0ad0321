#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/Template.h"

class HangarMissile;
class PlayerFighter;

/// Holds the player's fighter models, banks with the stick, and flies the evasive roll.
class PlayerFighters : public Component {
public:
    /// One for each fighter of the database. A model is built the first time that it is flown.
    std::vector<Template<PlayerFighter>> Fighters;
    Template<HangarMissile> SampleMissile;
    int MyFighetrIndex = 1;

    float EvadeTime = 1;
    Curve curvEvade;
    int Evading = 0;  ///< the side of the roll under way, or 0

    /// Shows that model alone, with the equipped missiles on it.
    void SetFighterIndex(int index);
    /// The model that is shown; null before the first spawn.
    PlayerFighter* MyFighter() const;
    /// Spends a full charge of energy on a barrel roll to one side, -1 or 1, that shakes off every missile.
    void ManouverRoll(int lr);

private:
    PlayerFighter& BuildRig(int index);
    Sequence Co_Roll(int lr);

    std::vector<Handle<PlayerFighter>> rigs_;
};
