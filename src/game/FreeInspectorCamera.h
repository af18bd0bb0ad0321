#pragma once

#include "platform/core/Component.h"

class AIAirForce;

/// The spectator's seat: it follows another fighter while the player waits to respawn.
class FreeInspectorCamera : public Component {
public:
    Vec3 pos{0};  ///< the seat, in the followed fighter's own axes
    Color colAlly = White, colEnemy = White;
    Handle<AIAirForce> MyAirForce;

    /// Follows that fighter, and names its pilot on the respawn screen.
    void SetAirForce(AIAirForce& airForce);

private:
    void OnAfterMotion() override;
};
