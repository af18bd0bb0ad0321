#pragma once

#include "combat/AIForce.h"
#include "platform/core/Curve.h"

class AIFighter;
class SupportPosition;

/// A fighter flown by the computer or by a remote player.
class AIAirForce : public AIForce {
public:
    Handle<Object> ObjGoal;  ///< marks the goal, at a debug level only
    Handle<AIFighter> MyFighter;
    float ChangeStateTime = 0;  ///< when the pilot next decides between patrolling and engaging

    float EvadeEnergy = 0;
    int Evading = 0;  ///< the side of the roll under way, or 0
    float EvadeDuration = 1.5f;
    Curve curvEvade;

    Curve curvHeight;  ///< the wobble in pitch
    Vec2 pitchAdj{0};  ///< its time scale and amplitude
    Handle<SupportPosition> MySupportPos;
    Handle<Object> Smoke1;
    std::vector<Handle<Transform>> SparkPositions;

    float PassiveRollEffect = 5;  ///< how fast the model's bank follows the turn
    float PassiveRoll = 0;        ///< the bank, in right angles
    float RollSpeedAfterDeath = 1, PitchSpeedAfterDeath = 1, YawSpeedAfterDeath = 1;

    void ResetFromDataBase(PilotRef pilot, const InstrumentProps& props);
    void ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex) override;
    /// Rolls out of the player's lock, if it is locked and has the energy.
    void Evade() override;

private:
    void OnStep() override;
    void OnFrame() override;
    void OnDead(PilotRef killer, Instrument* killerIns, int missileIndex) override;

    void FindSupportPosition();
    void Tumble();
    bool IsLockedByPlayer() const;

    void PilotIsHuman();
    void PilotIsAI();
    void DecideState();
    void StartPatrolLeg();
    void CandidateNewEnemy();
    void AI_EngaugeFixedUpdate();
    void AI_PatrolFixedUpdate();
    void SteerToGoal();
    void ShowGoal();
    Sequence Co_Evade(int lr);
};
