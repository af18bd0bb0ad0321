/*
 * Seats the player's camera for each view and works out its zoom, wander, shake and lean.
 * SetCamView resolves the wanted view and has SwitchRig move the camera to another parent, while
 * CameraLerp_FixedUpdate and MoveChaseSeat ease shared values such as DFCFOV, OtherFOV and
 * CamPosFinalLocal during a strike. OnAfterMotion then puts those values on the cameras.
 * ResetCamera has to come before a return to PlayerPref, because it loads the remembered view, and
 * it needs MyFighter to be set.
 */
#include "combat/AIForce.h"
#include "combat/InputControls.h"
#include "combat/Player.h"
#include "combat/PlayerFighter.h"
#include "combat/PlayerWeapons.h"
#include "game/FreeInspectorCamera.h"
#include "game/GameManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Animator.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "ui/hud/WidgetStrike.h"

namespace {

constexpr const char* ViewTag = "CamView";
constexpr float SeatBack = -3.3f;
constexpr float CockpitDistance = 0.76f, CockpitSwayLimit = 0.5f;
constexpr float NarrowestCockpit = 0.7f, WidestCockpit = 1.5f;

constexpr float ShakeDegrees = 90, ShakeFade = 2;
constexpr float BoostWidening = 0.2f;
constexpr float LeastChase = 0.01f;
/// A chased target between these fractions of the screen's width leaves the seat on its side.
constexpr float LeftOfMiddle = 0.45f, RightOfMiddle = 0.55f;
// At full chase the view turns 2% of the way to the target, about 1 degree for one that is 50
// degrees off.
constexpr float GlanceAtTarget = 0.02f;

void Seat(Camera& camera, Object& parent, Vec3 localPosition = Vec3(0)) {
    camera.GetObject().SetParent(&parent, Object::Keep::LocalPose);
    camera.GetTransform().SetLocalPosition(localPosition);
    camera.GetTransform().SetLocalRotation(NoRotation);
    camera.GetTransform().SkipInterpolation();
}

}  // namespace

void Player::SetCamView(CameraView view) {
    // Values below PlayerPref are the views to remember. Cockpit (2) is stored and FarCamera (11)
    // is not, so a later PlayerPref brings the cockpit back.
    if (view < CameraView::PlayerPref) {
        Me->PlayerPrefCamera = static_cast<int>(view);
        TarvikAnalytics::SetTag(ViewTag, Me->PlayerPrefCamera);
    }
    camView_ = view == CameraView::PlayerPref ? static_cast<CameraView>(Me->PlayerPrefCamera) : view;
    Me->SwitchRig();
}

void Player::SwitchRig() {
    Camera& camera = *PlayerCamera;
    camera.SetActive(true);
    camera.LensShift = camView_ == CameraView::ThirdPerson ? ChaseLensShift : 0;
    CockpitPlane->SetActive(camView_ == CameraView::Cockpit);
    if (WidgetStrike::Me) WidgetStrike::Me->CockpitAlighnment->GetObject().SetActive(camView_ == CameraView::Cockpit);
    FighterCamera->SetActive(camView_ == CameraView::ThirdPerson);
    FreeCamera->SetActive(camView_ == CameraView::FreeInspector);
    // Off first, so that it starts again from rest: the closing flight leaves the model far from the fighter.
    FarCameraAnim->SetActive(false);
    FarCameraAnim->SetActive(camView_ == CameraView::FarCamera);

    // Only the far and free views set their field of view here; OnAfterMotion writes it for the
    // other two.
    switch (camView_) {
        case CameraView::Cockpit:
            camera.CullingMask = CockpitCullMask;
            matCockpitPlane->SetTexture("_MainTex", MyFighter->texCockpit);
            return Seat(camera, MyFighter->GetObject(), {0, MyFighter->CamDefaultpos->LocalPosition().y, SeatBack});
        case CameraView::ThirdPerson:
            camera.CullingMask = ThrdPerCullMask;
            return Seat(camera, ThrdPerCamPos->GetObject());
        case CameraView::FarCamera:
            // The rig rides with the fighter, so after a death there is none to move to.
            if (!FarCameraAnim->IsActive()) return camera.GetObject().SetParent(GetObject().Parent());
            camera.CullingMask = FarCullMask;
            camera.FieldOfView = FarCamOV;
            return Seat(camera, FarAnimTrans->GetObject());
        case CameraView::FreeInspector:
            camera.CullingMask = FarCullMask;
            camera.FieldOfView = FreeInspectorFOV;
            return Seat(camera, FreeCamera->GetObject());
        case CameraView::PlayerPref: return;
    }
}

void Player::PlayFarCamera(const char* trigger) {
    // The view comes first: SwitchRig turns the animator off and on, and the trigger has to reach
    // it after that restart.
    SetCamView(CameraView::FarCamera);
    FarCameraAnim->SetTrigger(trigger);
    FarCameraAnim->SetFloat("AnimSpeed", 1);
}

void Player::ResetCamera() {
    PlayerPrefCamera = TarvikAnalytics::GetTag(ViewTag, static_cast<int>(CameraView::ThirdPerson));
    CamPosFinalLocal = MyFighter->CamDefaultpos->LocalPosition();
    ThrdPerCamPos->SetLocalPosition({0, CamPosFinalLocal.y, SeatBack});
    ThrdPerCamPos->SetLocalRotation(NoRotation);
    DesCamDFCPos = CamDFCPos = MyFighter->CamDFCPoses[0]->LocalPosition();
    // Makes the first measured turn start from the present heading, however far the fighter was
    // swung round since its last flight.
    OldEulerY = GetTransform().Euler().y;
}

void Player::CameraLerp_FixedUpdate() {
    if (GameManager::GameMode != GameMODE::Strike) return;
    using Method = InputControls::INPUT_METHOD;
    const float dt = Time::Delta();

    const float heading = GetTransform().Euler().y;
    // Old heading minus new, the short way round: from 359 to 1 degree gives -2, not 358.
    float turn = DeltaAngle(heading, std::exchange(OldEulerY, heading));
    if (InputControls::InputMethod == Method::TouchLook || InputControls::InputMethod == Method::Acceleration)
        turn /= 2;
    FastCamRoll = Lerp(FastCamRoll, turn, dt * FastCamRollYAngle);

    // Both zoom factors are still those of the last step. They scale the shake with the picture's
    // angle, so that a narrow view does not seem to jump more.
    const Vec3 shake = flicker_.InCube() * CamHitNoise * DFCFOV * OtherFOV;
    CamHitNoise = Lerp(CamHitNoise, 0, ShakeFade * dt);
    const float wanderTime = Time::Now() * CamSpeedMltplyr;
    const float wander = Lerp(CamNormalDirNoise * UserSpeedMltplyr, CamDFCDirNoise, DFCPercent);
    CamDirNoiseEffect += Vec3(CamCurveX(wanderTime), CamCurveY(wanderTime), 0) * wander * dt;
    // The pull towards 0 keeps the sum of wander and shake from growing without limit.
    CamDirNoiseEffect = Lerp(CamDirNoiseEffect + shake * ShakeDegrees, Vec3(0), dt);

    MyFighter->SweepWings(InputControls::UserAccBrake);

    // DFCPercentUnclamped goes up to 3, so the curve is read from 0 to 1.5.
    DFCFOV = Lerp(curvDFC(DFCPercentUnclamped * 0.5f), SecMissileFOV, PlayerWeapons::SecCamEffPercent);
    const float gunZoom = InputControls::TurretButtonDown ? TurretFOV : 1;
    // With the default factors, firing at full boost heads for 0.9 * 1.2 = 1.08.
    OtherFOV = Lerp(OtherFOV, gunZoom * (InputControls::UserAccBrake * BoostWidening + 1), dt * OtherFOVLerp);
    MoveChaseSeat();
}

void Player::MoveChaseSeat() {
    const float dt = Time::Delta();
    const PlayerFighter& model = *MyFighter;
    // DFCPercent fades by a Lerp that only creeps up on 0, hence the threshold.
    if (LockedEnemy && DFCPercent > LeastChase) {
        const float x = PlayerCamera->WorldToScreen(LockedEnemy->GetTransform().DrawnPosition()).x / Screen::Size().x;
        if (x > RightOfMiddle) DesCamDFCPos = model.CamDFCPoses[0]->LocalPosition();
        if (x < LeftOfMiddle) DesCamDFCPos = model.CamDFCPoses[1]->LocalPosition();
    }
    CamDFCPos = Lerp(CamDFCPos, DesCamDFCPos, dt);

    const Vec3 seat = Lerp(model.CamDefaultpos->LocalPosition(), CamDFCPos, curvZoom(DFCPercent));
    CamPosFinalLocal = Lerp(CamPosFinalLocal, seat, dt * 2 * DFCFOVLerp);
    // Mixed in after the smoothing, so that a salvo moves the seat at once; as it fades, the line
    // above eases the seat back.
    CamPosFinalLocal = Lerp(CamPosFinalLocal, model.CamSecPos->LocalPosition(), PlayerWeapons::SecCamEffPercent);
}

void Player::SwayCockpit() {
    const auto sway = [&](float stick) { return Clamp(stick, -CockpitSwayLimit, CockpitSwayLimit) * CockpitMovement; };
    CockpitPlane->GetTransform().SetLocalPosition(
        {sway(InputControls::RollAmount), sway(InputControls::PitchAmount), CockpitDistance});
}

void Player::OnAfterMotion() {
    const float zoom = DFCFOV * OtherFOV;
    if (camView_ == CameraView::Cockpit) {
        const float widening = Clamp(zoom, NarrowestCockpit, WidestCockpit);
        PlayerCamera->FieldOfView = widening * NormalCockpitFOV;
        // The plane grows with a widened view but does not shrink with a narrowed one: zoom 1.2
        // gives 60 degrees and scale 1.2, zoom 0.5 gives 35 degrees and scale 1.
        CockpitPlane->GetTransform().SetLocalScale(Vec3(std::max(widening, 1.0f)));
    } else if (camView_ == CameraView::ThirdPerson) {
        const float lean = curvFasctCamRollPos(FastCamRoll) * (1 - DFCPercent);
        // The sideways shift keeps the sign of the lean, while the height takes its size alone, so
        // the seat moves the same way up in left and right turns.
        ThrdPerCamPos->SetLocalPosition(CamPosFinalLocal + Vec3(lean * FastCamRollX, std::abs(lean) * FastCamRollY, 0));
        ThrdPerCamPos->SetRotation(Lerp(GetTransform().Rotation(), DesCamDFCRot, DFCPercent * GlanceAtTarget) *
                                   FromEuler(CamDirNoiseEffect));
        PlayerCamera->GetTransform().SetLocalEuler({0, 0, FastCamRoll * CamZRotMax});
        PlayerCamera->FieldOfView = zoom * NormalFOV;
        FighterCamera->FieldOfView = zoom * NormalFighterFOV;
    }
}
