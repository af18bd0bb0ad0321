/*
 * Steers the fighter each step by choosing a goal point and turning towards it. An AI pilot
 * alternates between patrolling and engaging, and each mode writes GoalPos, which is then clamped
 * and handed to SteerToGoal. A remote pilot is only drawn towards GoalPos. Evade runs beside this
 * as a sequence: while Evading is set, engaging leaves the goal alone.
 */
#include "combat/AIAirForce.h"
#include "combat/AIFighter.h"
#include "combat/AbstractMissile.h"
#include "combat/BarrelRoll.h"
#include "combat/Player.h"
#include "combat/SupportPosition.h"
#include "game/MissionManager.h"
#include "game/level/LevelManager.h"

namespace {

constexpr float RemoteCatchUp = 0.5f;
constexpr float GroundClearance = 40;
constexpr float PatrolReach = 1.5f;
constexpr float FormationLead = 50;
/// The angle off the goal at which a fighter turns by its `RollChangeSpeed` each second.
constexpr float NominalTurnAngle = 45;

constexpr float FullEnergy = 0.99f;
constexpr float DodgeAside = 100, DodgeBack = 200;
/// The part of a roll in which it breaks the player's lock.
constexpr float LockBreaksFrom = 0.4f, LockBreaksUntil = 0.7f;

}  // namespace

bool AIAirForce::IsLockedByPlayer() const { return Player::Me->LockedEnemy == this; }

void AIAirForce::PilotIsHuman() {
    // Closes a share of the gap instead of jumping: at a step of 0.02 seconds, 1 percent of it.
    GetTransform().SetPosition(Lerp(Position(), GoalPos, RemoteCatchUp * Time::Delta()));
    ShowGoal();
}

void AIAirForce::PilotIsAI() {
    if (Time::Now() > ChangeStateTime) DecideState();
    if (MyPilot->AIMode == AI_MODE::Engauging) AI_EngaugeFixedUpdate();
    if (MyPilot->AIMode == AI_MODE::Patroling) AI_PatrolFixedUpdate();

    const LevelManager& level = *LevelManager::Me;
    // Clamped after both modes have written the goal, so neither can lead out of the area. The
    // floor is measured from the terrain under the fighter, not under the goal.
    GoalPos = level.ClampToArea(GoalPos);
    GoalPos.y = Clamp(GoalPos.y, level.TerrainY(Position()) + GroundClearance, level.MaxAltitude);
    ShowGoal();
    SteerToGoal();
}

void AIAirForce::DecideState() {
    // In an offline operation, a lock by the player takes precedence over the usual change of
    // mode.
    if (MissionManager::IsOfflineOperation() && IsLockedByPlayer()) {
        StartPatrolLeg();
    } else if (MyPilot->AIMode == AI_MODE::Patroling) {
        CandidateNewEnemy();
        MyPilot->AIMode = AI_MODE::Engauging;
        ChangeStateTime = Time::Now() + MyProps.EngaugeDur;
    } else if (MyPilot->AIMode == AI_MODE::Engauging) {
        MyPilot->AIMode = AI_MODE::Patroling;
        StartPatrolLeg();
    }
}

void AIAirForce::StartPatrolLeg() {
    const Transform& self = GetTransform();
    const float leg = MyFighter->NormalSpeed * MyProps.PatrolDur;
    // With a speed of 100 and a PatrolDur of 4, the leg is 400: the goal lies 600 ahead and up to
    // 400 to either side. It is out of reach within the time, so the fighter does not arrive early
    // and circle.
    GoalPos = Position() + self.Forward() * leg * PatrolReach + self.Right() * leg * Random::Real(-1, 1);
    ChangeStateTime = Time::Now() + MyProps.PatrolDur;
}

void AIAirForce::CandidateNewEnemy() {
    RefreshEnemyList();
    // With no enemies the previous candidate stays. The index relies on Random::Int leaving out
    // its upper bound.
    if (!AllEnemies.empty()) CandidatedEnemy = AllEnemies[Random::Int(0, static_cast<int>(AllEnemies.size()))];
}

void AIAirForce::AI_EngaugeFixedUpdate() {
    // Keeps the dodge goal that Co_Evade has set.
    if (Evading != 0) return;
    if (!CandidatedEnemy) return CandidateNewEnemy();
    GoalPos = CandidatedEnemy->Position();
}

void AIAirForce::AI_PatrolFixedUpdate() {
    if (!MySupportPos) return;
    const Transform& slot = MySupportPos->GetTransform();
    // Aims ahead of the slot, since a goal on the slot itself would give no direction once the
    // fighter got there. This replaces any goal from StartPatrolLeg.
    GoalPos = slot.Position() + slot.Forward() * FormationLead;
}

// Turns faster the further off the goal is, up to a cap. With a RollChangeSpeed of 30 and a cap of
// 50, 9 degrees off gives 6 degrees per second, while 90 degrees off would give 60 and is held to
// 50.
void AIAirForce::SteerToGoal() {
    const float dt = Time::Delta();
    Transform& self = GetTransform();
    const Quat before = self.Rotation();
    const Quat wanted = LookRotation(Normalized(GoalPos - Position()));
    const float turnRate =
        std::min(MyFighter->RollChangeSpeed * Angle(before, wanted) / NominalTurnAngle, MyFighter->SatRotationSpeed);
    self.SetRotation(RotateTowards(before, wanted, dt * turnRate));
    self.Rotate({curvHeight(Time::Now() * pitchAdj.x) * pitchAdj.y * dt, 0, 0});

    // The heading change of this step alone, wrapped so that 359 degrees counts as -1. A steady
    // 0.5 degrees per step eases the bank towards 45 degrees, on the model only, so the flight
    // path is unaffected.
    const float yaw = DeltaAngle(0, ToEuler(self.Rotation() * glm::conjugate(before)).y);
    PassiveRoll = Lerp(PassiveRoll, -yaw, dt * PassiveRollEffect);
    MyFighter->GetTransform().SetLocalEuler({0, 0, PassiveRoll * 90});
}

void AIAirForce::ShowGoal() {
    if (!ObjGoal || GameManager::Me->DebugMode == DebugMODE::NoDebug) return;
    ObjGoal->SetActive(true);
    ObjGoal->GetTransform().SetPosition(GoalPos);
}

void AIAirForce::Evade() {
    if (EvadeEnergy > FullEnergy && IsLockedByPlayer()) StartSequence(Co_Evade(Random::Sign()));
}

Sequence AIAirForce::Co_Evade(int lr) {
    const auto side = static_cast<float>(lr);
    // Emptied first, so another Evade is refused until OnStep has refilled the energy.
    EvadeEnergy = 0;
    Evading = lr;
    GoalPos = Position() + GetTransform().Right() * DodgeAside * side - GetTransform().Forward() * DodgeBack;
    AbstractMissile::ShakeOff(*this);

    const auto breakLock = [this](float progress) {
        // The lock is checked again here because the player may have moved it to another target,
        // which must not be dropped.
        if (progress > LockBreaksFrom && progress < LockBreaksUntil && IsLockedByPlayer()) Player::Me->DropLock();
    };
    Sequence roll = BarrelRoll(MyFighter->GetTransform(), curvEvade, EvadeDuration, lr, breakLock);
    co_await std::move(roll);
    Evading = 0;
}
