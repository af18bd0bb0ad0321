/*
 * Moves an AI or remote fighter through its life: dressing it from the database, flying it,
 * smoking when hurt and falling when dead. In the strike phase OnStep first lets the base class
 * handle weapons, then steers by pilot mode, and finally moves the fighter along its velocity. In
 * the opening and closing phases OnFrame pins it to its support slot instead. The steering itself,
 * PilotIsHuman and PilotIsAI, shares GoalPos and EvadeEnergy with this code.
 */
#include "combat/AIAirForce.h"

#include "combat/AIFighter.h"
#include "combat/Player.h"
#include "combat/SupportPosition.h"
#include "combat/effects/SpecialEffects.h"
#include "data/CommonDB.h"
#include "game/MissionManager.h"

namespace {

constexpr float SmokesBelow = 0.5f;
constexpr float WreckSeconds = 10;
constexpr float WreckDiveRate = 10, WreckDiveSlope = -0.5f;
constexpr float ExplosionDrift = 0.2f;

}  // namespace

void AIAirForce::ResetFromDataBase(PilotRef pilot, const InstrumentProps& props) {
    AIForce::ResetFromDataBase(FORCE_KIND::Air, std::move(pilot), props);
    AIFighter& rig = *MyFighter;
    // The random factor spreads fighters of one type: a base speed of 100 gives 80 to 120, so they
    // do not fly in step.
    rig.NormalSpeed = CommonDB::Fighters.at(props.UID).Speed * AIFighter::SpeedPerRating * Random::Real(0.8f, 1.2f);
    // The rig may still wear a skin from an earlier reset, which would otherwise stay visible
    // inside the new one.
    if (rig.MySkin) rig.MySkin->GetObject().Destroy();
    rig.MySkin = rig.Skins.at(props.UID).CloneUnder(rig.GetObject());
    Smoke1->SetActive(false);
    // DecideState only switches between patrolling and engaging, so the pilot has to start in one
    // of the two.
    MyPilot->AIMode = AI_MODE::Patroling;
    if (IsOnPlayerTeam()) FindSupportPosition();
    EvadeEnergy = 1;
}

// Takes the first slot that accepts the fighter; if none does, it patrols by free legs.
void AIAirForce::FindSupportPosition() {
    for (SupportPosition* slot : Player::Me->SupportPositions)
        if (slot->Occupy(*this)) return;
}

void AIAirForce::OnStep() {
    AIForce::OnStep();
    if (GameManager::GameMode != GameMODE::Strike) return;

    if (IsDead) {
        Tumble();
    } else if (MyPilot->PilotMode == PILOT::Human) {
        PilotIsHuman();
    } else if (MyPilot->PilotMode == PILOT::AI) {
        PilotIsAI();
    }

    // Runs for the dead as well, so a wreck keeps its momentum while it tumbles.
    const float dt = Time::Delta();
    Acceleration = MyFighter->AccelerationToward(MyFighter->NormalSpeed, Speed);
    Speed += dt * Acceleration;
    GetTransform().Move(Velocity() * dt);
    EvadeEnergy = std::min(1.0f, EvadeEnergy + dt * MissionManager::EnergyAdd);
}

void AIAirForce::OnFrame() {
    const GameMODE phase = GameManager::GameMode;
    // Without a slot, or once dead, the fighter is left where it is.
    if ((phase != GameMODE::StrikeBegining && phase != GameMODE::StrikeEnding) || IsDead || !MySupportPos) return;
    const Transform& slot = MySupportPos->GetTransform();
    GetTransform().SetPosition(slot.DrawnPosition());
    GetTransform().SetRotation(slot.DrawnRotation());
}

// The model spins freely while the object, which sets the flight path, noses down at 10 degrees
// per second. It stops at a forward y of -0.5, which is 30 degrees below the horizon, or about
// three seconds from level flight.
void AIAirForce::Tumble() {
    const float dt = Time::Delta();
    MyFighter->GetTransform().Rotate(Vec3(PitchSpeedAfterDeath, YawSpeedAfterDeath, RollSpeedAfterDeath) * dt);
    if (GetTransform().Forward().y > WreckDiveSlope) GetTransform().Rotate({WreckDiveRate * dt, 0, 0});
}

void AIAirForce::ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex) {
    AIForce::ApplyDamage(std::move(hitter), hitterIns, damage, missileIndex);
    if (IsHealthBelow(SmokesBelow)) Smoke1->SetActive(true);
}

void AIAirForce::OnDead(PilotRef killer, Instrument* killerIns, int missileIndex) {
    AIForce::OnDead(std::move(killer), killerIns, missileIndex);
    PitchSpeedAfterDeath = static_cast<float>(Random::Int(-40, 40));
    YawSpeedAfterDeath = static_cast<float>(Random::Int(-40, 40));
    RollSpeedAfterDeath = static_cast<float>(Random::Int(200, 360));
    RollSpeedAfterDeath *= static_cast<float>(Random::Sign());

    MyFighter->MySkin->MakeBlack();
    SpecialEffects::ShowFXOn(SpecialEffects::EffectName::ExplosionBig, GetObject(), Velocity() * ExplosionDrift);
    SpecialEffects::PutFXOn(SpecialEffects::EffectName::SmokeBlack, GetObject());
    // Frees the slot now, not when the wreck vanishes ten seconds later.
    if (MySupportPos) MySupportPos->UnOccupy();
    GetObject().DestroyAfter(WreckSeconds);
}
