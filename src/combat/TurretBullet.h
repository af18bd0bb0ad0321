#pragma once

#include "combat/Pilot.h"
#include "platform/core/Template.h"

class Instrument;

/// A gun round. It flies straight; the player's can hit any enemy, the others only the body that they were fired at.
class TurretBullet : public Component {
public:
    /// What a shooter gives a round.
    struct Shot {
        Instrument& Sender;
        int TurretId;
        float Damage;
        Vec3 Position;
        Quat Rotation;
        Instrument* GoalBody;
        bool PlayerFiredMe;
    };

    float LifeTime = 1;
    float Speed = 100;  ///< at the muzzle; the shooter's own is added at launch
    float HitRadius = 10;

    int TurretId = 0;
    float Damage = 10;
    bool PlayerFiredMe = false;
    Handle<Instrument> GoalBody;
    PilotRef SenderPilot;
    Handle<Instrument> SenderInstrument;
    int FixedUpdateChecker = 0;  ///< counts physics steps, so that the costly checks run on some of them only

    /// Launches a clone of `sample`, which starts `headStart` seconds of muzzle speed ahead of the shot's position.
    static TurretBullet& Fire(const Template<TurretBullet>& sample, const Shot& shot, float headStart = 0);

    /// Hits the body if it is within reach, and says whether it was.
    bool CheckBodyForHit(Instrument* goalBody);
    void HitGoalBody(Instrument& goalBody);

private:
    void OnStep() override;
};
