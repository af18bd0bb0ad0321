/*
 * Carries a missile from launch to its end. FireMissile copies the weapon's figures and the
 * launcher's speed, and OnStep then takes it through an unpowered glide, ignition and powered
 * flight. GoalBody is what ties guidance and hits together: once ShakeOff or an overshoot clears
 * it, the missile flies on unguided and can no longer hit a unit. Ground and goal are tested only
 * during a strike, and only on some steps.
 */
#include "combat/AbstractMissile.h"

#include "combat/Player.h"
#include "combat/effects/Decoration.h"
#include "combat/effects/SpecialEffects.h"
#include "data/CommonDB.h"
#include "game/GameManager.h"
#include "game/Layers.h"
#include "game/level/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/render/ParticleSystem.h"
#include "ui/hud/effects/GUIHitmanager.h"

namespace {

constexpr float SinkSpeed = 0.4f;
constexpr float OvershotAngle = 90;
constexpr float ExplosionDrift = 0.3f;
constexpr float SmokeLingers = 5;

/// The smoke may be made of several layers.
void ScaleEmission(const ParticleSystem& smoke, float factor) {
    for (ParticleSystem* layer : smoke.GetObject().GetAllInTree<ParticleSystem>()) {
        layer->Rate *= factor;
        layer->RateOverDistance *= factor;
    }
}

}  // namespace

std::vector<AbstractMissile*> AbstractMissile::HomingOn(const Instrument& body) {
    std::vector<AbstractMissile*> homing;
    for (const Object* object : World::FindWithTag(Tag))
        if (auto* missile = object->Get<AbstractMissile>(); missile && missile->GoalBody == &body)
            homing.push_back(missile);
    return homing;
}

bool AbstractMissile::ShakeOff(const Instrument& body, float range) {
    bool shaken = false;
    for (AbstractMissile* missile : HomingOn(body)) {
        // A missile at exactly the given range keeps its goal. The default range is infinite, so
        // it skips none.
        if (Distance(missile->GetTransform().Position(), body.Position()) >= range) continue;
        missile->GoalBody = nullptr;
        shaken = true;
    }
    return shaken;
}

void AbstractMissile::OnWake() {
    EffSmoke->SetActive(false);
    EffLight->SetActive(false);
}

void AbstractMissile::FireMissile(Instrument& sender, Instrument* goalBody, int missileID) {
    const auto& weapon = CommonDB::Missiles.at(missileID);
    MissileID = missileID;
    Damage = weapon.Damage;
    SatDirection = weapon.Tracking;
    nearModel_ = MissileModelsNear(GetObject(), missileID);

    Speed = FighterSpeed = sender.Speed;
    // The launcher's speed is added on top: a weapon speed of 60 fired at 30 gives a limit of 90.
    MaxSpeed = weapon.Speed + sender.Speed;
    GoalBody = goalBody;
    SenderPilot = sender.MyPilot;
    SenderInstrument = sender;
    OnlineTime = Time::Now() + OnlineDuration;
    SetActive(true);

    // The beep takes precedence, so the player's own guided shot plays the release sound only if
    // there is no beep.
    if (AudBeep && goalBody) {
        AudBeep->Play();
    } else if (AudRelease && &sender == Player::Me) {
        AudRelease->Play();
    }
    // Quality 1 keeps the rates and quality 3 doubles them, as (3 - 1) * 0.5 + 1 = 2. The factor
    // multiplies whatever rates are there, so a second call on the same missile would compound it.
    ScaleEmission(*EffSmoke, static_cast<float>(Screen::Quality - 1) * 0.5f + 1);
}

void AbstractMissile::OnStep() {
    ++FixedUpdateChecker;
    Transform& self = GetTransform();
    if (!IsOnline) {
        if (Time::Now() > OnlineTime) return MakeOnline();
        // Until ignition it keeps the launcher's speed and sinks slowly along its own down axis,
        // without steering or testing for hits.
        return self.Move((self.Forward() * FighterSpeed - self.Up() * SinkSpeed) * Time::Delta());
    }

    // The interval is a divisor and must not be zero.
    const bool checks = GameManager::GameMode == GameMODE::Strike &&
                        FixedUpdateChecker % GameManager::Me->MissileCheckPerFixedUpdate == 0;
    if (checks && self.Position().y < LevelManager::Me->TerrainY(self.Position())) return DestroyMissile();
    Fly();
    if (checks && GoalBody) CheckGoal(*GoalBody);
    // CheckGoal may just have destroyed the missile, which leaves it inactive. Without that test
    // it could be destroyed twice in one step.
    if (IsActive() && Time::Now() > OnlineTime + Lifetime) DestroyMissile();
}

void AbstractMissile::MakeOnline() {
    IsOnline = true;
    GetObject().SetLayerOfTree(Layers::World);
    EffSmoke->SetActive(true);
    EffLight->SetActive(true);
    AudMain->Pitch = DecorationRandom.Real(0.5f, 1.5f);
    AudMain->Play();
    if (!MissileModelsFar) return;
    nearModel_->SetActive(false);
    MissileModelsFar(GetObject(), MissileID);
}

void AbstractMissile::Fly() {
    const float dt = Time::Delta();
    Transform& self = GetTransform();
    // Each step adds a random kick and then takes the fraction dt of the sum away, 2% at 0.02 s,
    // so the wander fades instead of growing without limit.
    MisAlignNoise = Lerp(MisAlignNoise + Random::InCube() * MisAlignAmount * dt, Vec3(0), dt);
    const Quat wander = FromEuler(MisAlignNoise);
    if (GoalBody) {
        const Quat wanted = LookRotation(GoalBody->Position() - self.Position()) * wander;
        // The turn is limited per step: 90 degrees per second at 0.02 s allows 1.8 degrees, so a
        // goal that crosses quickly can be missed.
        self.SetRotation(RotateTowards(self.Rotation(), wanted, dt * SatDirection));
    } else {
        // With no goal to turn back to, the wander adds up from step to step and bends the path.
        self.SetRotation(self.Rotation() * wander);
    }
    Speed = std::min(Speed + dt * Acceleration, MaxSpeed);
    self.Move(self.Forward() * Speed * dt);
}

void AbstractMissile::CheckGoal(Instrument& goal) {
    const Vec3 toGoal = goal.Position() - GetTransform().Position();
    if (SqrLength(toGoal) >= ExplosionRadius * ExplosionRadius) {
        // Outside the blast radius, a goal more than 90 degrees off the nose has been passed. The
        // missile gives it up instead of circling back.
        if (Angle(GetTransform().Forward(), toGoal) > OvershotAngle) GoalBody = nullptr;
        return;
    }

    using enum SpecialEffects::EffectName;
    const bool hitsPlayer = &goal == Player::Me;
    goal.ApplyDamage(SenderPilot, SenderInstrument, Damage, MissileID);
    SpecialEffects::ShowFXOn(hitsPlayer ? ExplosionSmallPlayer : ExplosionSmall, goal.GetObject(),
                             goal.Velocity() * ExplosionDrift);
    if (hitsPlayer) GUIHitmanager::HitMissile();
    DestroyMissile();
}

void AbstractMissile::DestroyMissile() {
    Object& smoke = EffSmoke->GetObject();
    // The smoke leaves the missile's tree first, or it would vanish together with the missile.
    // With its emission at zero, the trail already laid can thin out.
    smoke.SetParent(nullptr);
    ScaleEmission(*EffSmoke, 0);
    smoke.DestroyAfter(SmokeLingers);
    // More steps can run before the frame ends, and it must not hit in those.
    SetActive(false);
    GetObject().Destroy();
}
