#pragma once

#include <memory>

#include "combat/InstrumentProps.h"
#include "combat/Pilot.h"
#include "platform/core/Component.h"

struct OnlinePlayer;

enum class FORCE_KIND { Air = 0, Ground = 1 };

/// The base of every combatant: it turns damage into exactly one death report to the mission.
class Instrument : public Component {
public:
    /// The weapon index of damage that no weapon dealt.
    static constexpr int NoWeapon = -1;

    FORCE_KIND Kind = FORCE_KIND::Air;
    PilotRef MyPilot;
    InstrumentProps MyProps;
    std::shared_ptr<OnlinePlayer> MyOnlinePlayer;  ///< the match participant that it stands for, if any
    float Hitpoint = 0;
    float Acceleration = 0;
    float Speed = 0;
    bool IsDead = false;

    void ResetFromDataBase(FORCE_KIND kind, PilotRef pilot, const InstrumentProps& props);

    /// `hitter` is null for a crash; `hitterIns` is null also when the shooter has gone since it fired.
    virtual void ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex);
    virtual void Kill(PilotRef killer, Instrument* killerIns, int missileIndex);

    Vec3 Position() const { return GetTransform().Position(); }
    Vec3 Velocity() const { return GetTransform().Forward() * Speed; }
    bool IsHostileTo(const Pilot& pilot) const { return MyPilot->Team != pilot.Team; }
    bool IsOnPlayerTeam() const;

protected:
    virtual void OnDead(PilotRef killer, Instrument* killerIns, int missileIndex);

    bool IsHealthBelow(float fraction) const { return Hitpoint < fraction * MyProps.MaxHitpoint; }
};

/// Whether the unit exists and has not died.
inline bool IsAlive(const Instrument* unit) { return unit && !unit->IsDead; }
