#include "game/LastKillManager.h"

#include "combat/Player.h"
#include "game/level/LevelManager.h"
#include "platform/core/TimeHold.h"
#include "platform/render/Camera.h"

namespace {

constexpr int EffectCount = 3;
constexpr float FrontScatter = 20;
constexpr float BeyondGoal = 30, BehindPlayer = 50;
/// How far above the ground the camera stays, wherever its placement would put it.
constexpr float GroundClearance = 3;

int AnyOf(const std::vector<Curve>& curves) { return Random::Int(0, static_cast<int>(curves.size())); }

/// A kill low over the land can put the point beyond the goal, or ahead of it, under the ground.
void Place(Transform& camera, Vec3 point) {
    camera.SetPosition(LevelManager::Me ? LevelManager::Me->ClearOfGround(point, GroundClearance) : point);
}

}  // namespace

void LastKillManager::StartEffect(Instrument& goalBody) { Me->Start(goalBody); }

bool LastKillManager::IsShowing() { return Me && Me->LastKillCamera->IsActive(); }

void LastKillManager::Start(Instrument& goalBody) {
    MyEffect = static_cast<Effect>(Random::Int(0, EffectCount));
    GoalBody = goalBody;
    AnimationEndTime = Time::UnscaledNow() + AnimationDuration;

    Transform& camera = LastKillCamera->GetTransform();
    switch (MyEffect) {
        case Effect::BackOfPlane: Place(camera, Player::Me->FighterCamera->GetTransform().Position()); break;
        case Effect::EnemyPlayer: Place(camera, PointBeyondGoal()); break;
        case Effect::FrontPos:
            const Vec3 ahead = goalBody.Position() + goalBody.Velocity() * Random::Real(1, 5);
            Place(camera, ahead + Vec3{Random::Real(-1, 1), Random::Real(), Random::Real(-1, 1)} * FrontScatter);
    }
    camera.LookAt(goalBody.Position());
    camera.SkipInterpolation();

    FOVIdx = AnyOf(CameraFOVAnimations);
    XAngleIdx = AnyOf(CameraXAngleAnimations);
    YAngleIdx = AnyOf(CameraYAngleAnimations);
    LastKillCamera->SetActive(true);
}

void LastKillManager::OnStep() {
    if (!LastKillCamera->IsActive()) return;
    // The curve's last value is set outright, since a pause or a long frame can skip the steps that would reach it.
    if (AnimationEndTime <= Time::UnscaledNow()) return Stop(TimeScaleAnimation(1));

    const float progress = 1 - (AnimationEndTime - Time::UnscaledNow()) / AnimationDuration;
    SetTimeScale(TimeScaleAnimation(progress));
    if (!GoalBody) return;

    const Player& player = *Player::Me;
    Transform& camera = LastKillCamera->GetTransform();
    if (MyEffect == Effect::BackOfPlane) Place(camera, player.PlayerCamera->GetTransform().Position());
    if (MyEffect == Effect::EnemyPlayer) Place(camera, PointBeyondGoal());
    camera.LookAt(GoalBody->Position());
    camera.Rotate(Vec3(CameraXAngleAnimations[XAngleIdx](progress), CameraYAngleAnimations[YAngleIdx](progress), 0) *
                  MaxAngle);
    LastKillCamera->FieldOfView = player.FighterCamera->FieldOfView * CameraFOVAnimations[FOVIdx](progress);
}

void LastKillManager::OnDisable() { Stop(1); }

void LastKillManager::Stop(float timeScale) {
    AnimationEndTime = -1;
    LastKillCamera->SetActive(false);
    SetTimeScale(timeScale);
}

void LastKillManager::SetTimeScale(float scale) const {
    // The step shrinks with the scale, so slow motion is as smooth as full speed.
    TimeHold::SetPace(scale);
    Time::Step = InitFixedDeltaTime * scale;
}

Vec3 LastKillManager::PointBeyondGoal() const {
    const Player& player = *Player::Me;
    const Vec3 behindPlayer = player.Position() - player.GetTransform().Forward() * BehindPlayer;
    return GoalBody->Position() + Normalized(GoalBody->Position() - behindPlayer) * BeyondGoal;
}
