#pragma once

#include <functional>
#include <limits>

#include "combat/Pilot.h"
#include "platform/core/Component.h"

class AudioSource;
class Instrument;
class ParticleSystem;

/// A missile: it glides clear of its launcher, ignites, and then homes on its goal for as long as it has one.
class AbstractMissile : public Component {
public:
    /// The tag of every missile's object.
    static constexpr const char* Tag = "Missile";
    /// Builds the model of a weapon under the missile.
    using Models = std::function<Object&(Object& missile, int missileID)>;

    Handle<ParticleSystem> EffSmoke, EffLight;
    Handle<AudioSource> AudMain, AudRelease, AudBeep;
    Models MissileModelsNear;
    /// Replaces the near model at ignition; without it, the near model flies on.
    Models MissileModelsFar;

    float Acceleration = 50;
    float Lifetime = 5;        ///< of powered flight
    float OnlineDuration = 1;  ///< of the glide
    float MisAlignAmount = 1;  ///< how much its heading wanders
    float ExplosionRadius = 10;

    int MissileID = -1;
    float Damage = 0, MaxSpeed = 0, FighterSpeed = 0, Speed = 0;
    float SatDirection = 0;  ///< its turn rate, in degrees per second
    float OnlineTime = 0;    ///< when it ignites
    bool IsOnline = false;
    Vec3 MisAlignNoise{0};
    Handle<Instrument> GoalBody;
    PilotRef SenderPilot;
    Handle<Instrument> SenderInstrument;
    int FixedUpdateChecker = 0;  ///< counts physics steps, so that the costly checks run on some of them only

    /// Arms a fresh clone and switches it on. Without a `goalBody` it flies unguided.
    void FireMissile(Instrument& sender, Instrument* goalBody, int missileID);

    /// Every missile in the air whose goal is `body`.
    static std::vector<AbstractMissile*> HomingOn(const Instrument& body);
    /// Takes the goal from those of them that are closer than `range`, and returns whether there were any.
    static bool ShakeOff(const Instrument& body, float range = std::numeric_limits<float>::infinity());

private:
    void OnWake() override;
    void OnStep() override;

    void MakeOnline();
    void Fly();
    void CheckGoal(Instrument& goal);
    void DestroyMissile();

    Handle<Object> nearModel_;
};
