#pragma once

#include "combat/AIForce.h"

class AIGroundSkin;
class Material;

/// A ground unit or a ship. It never moves.
class AIGroundForce : public AIForce {
public:
    std::shared_ptr<Material> matWater;  ///< the foam around a ship
    float WaterSpeed = 1;
    float Movement = 0;
    /// By skin number. Only the one that is worn gets built.
    std::vector<Template<AIGroundSkin>> Skins;
    Handle<AIGroundSkin> MySkin;

    void ResetFromDataBase(PilotRef pilot, const InstrumentProps& props);
    void ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex) override;

private:
    void OnFrame() override;
    void OnDead(PilotRef killer, Instrument* killerIns, int missileIndex) override;
};
