#pragma once

#include <vector>

#include "platform/core/Component.h"

class HangarMissile;

/// One fighter on show in the hangar, with the player's missiles on its mounts.
class HangarFighter : public Component {
public:
    float Dist = 18;  ///< from which the camera looks at it
    std::vector<Handle<Transform>> PrimMissilesPos, SecondMissilesPos;
    std::vector<Handle<HangarMissile>> PrimMissiles, SecMissiles;

    void MakeActive(bool active);
};
