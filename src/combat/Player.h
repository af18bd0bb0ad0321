#pragma once

#include <vector>

#include "combat/Instrument.h"
#include "platform/core/Curve.h"
#include "platform/core/Random.h"

class AIForce;
class Animator;
class AudioSource;
class Camera;
class FreeInspectorCamera;
class Material;
class PlayerFighter;
class PlayerFighters;
class PlayerWeapons;
class SupportPosition;
struct SharedPlayerData;

/// The local player's fighter: flight, lock-on, the chase assist ("DFC") and the cameras that ride with it.
/// Its own transform has heading and pitch only; the bank is on the holder of the models.
class Player : public Instrument {
public:
    enum class CameraView { ThirdPerson = 1, Cockpit = 2, PlayerPref = 10, FarCamera = 11, FreeInspector = 12 };

    static inline Handle<Player> Me;
    static inline int FighterUID = -1, Slot1UID = -1, Slot2UID = -1, Slot3UID = -1;

    static CameraView CamView() { return camView_; }
    /// The chase and cockpit views are remembered; `PlayerPref` returns to whichever was chosen last.
    static void SetCamView(CameraView view);
    /// Forgets the view chosen in this run, as at launch.
    static void ForgetCamView() { camView_ = CameraView::PlayerPref; }

    /// Switches to the far camera and starts one of its flights, at full speed.
    void PlayFarCamera(const char* trigger);

    /// Spawns the fighter, at a standstill and facing the middle of the map.
    void ResetFromDataBase(const SharedPlayerData& sharedData, Vec3 pos);
    void ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex) override;
    /// Lets go of the locked unit, if there is one.
    void DropLock();

    // Parts
    Handle<PlayerFighters> Fighters;
    Handle<PlayerFighter> MyFighter;
    Handle<PlayerWeapons> MyWeapons;
    Handle<AudioSource> AudJet;
    std::vector<Handle<SupportPosition>> SupportPositions;

    // Flight
    float MaxSpeedMltplyr = 2, MinSpeedMltplyr = 0.2f;  ///< at full boost and full brake
    float UserSpeedMltplyr = 1;
    float MaxSlope = 0.8f;  ///< the sine of the steepest climb or dive
    Curve curvFasctCamRollAngle;
    float EngineMatMulplyr = 2, AfterBurnerNoise = 0.1f;
    Color AfterBurnerMinCol{0}, AfterBurnerMaxCol{1};

    // Lock-on
    float LockAngleMin = 15, LockAngleMax = 30;  ///< a target is taken within the first and lost beyond the second
    float LockDuration = 2;                      ///< until missiles are guided
    Handle<AIForce> LockedEnemy;
    float LockPercent = 0;
    Handle<Transform> CandidatedEnemyTrans;  ///< the locked unit, or else some live enemy to head for
    Handle<Transform> GoalIndicator;

    // Chase assist
    float DFCAngle = 15, DFCRange = 1000;
    float DFCMinDist = 100, DFCMaxDist = 1000;
    float DFCStartDuration = 2;  ///< from a complete lock to full strength
    float DFCOverrideAmount = 0.5f, DFCOverrideSat = 0.5f;
    Curve DFCSpeedChngScale;
    float DFCPercent = 0, DFCPercentUnclamped = 0;
    float DfcRoll = 0, DfcPitch = 0;
    Quat DesCamDFCRot = NoRotation;

    // Cameras
    int PlayerPrefCamera = -1;
    Handle<Camera> PlayerCamera;
    Handle<Camera> FighterCamera;  ///< draws the fighter itself in the chase view
    Handle<Transform> ThrdPerCamPos;
    Handle<Object> CockpitPlane;
    std::shared_ptr<Material> matCockpitPlane;
    Handle<Transform> FarAnimTrans;
    Handle<Animator> FarCameraAnim;  ///< triggers "Start", "Init" and "Finish"; its speed is "AnimSpeed"
    Handle<FreeInspectorCamera> FreeCamera;
    uint32_t CockpitCullMask = ~0u, ThrdPerCullMask = ~0u, FarCullMask = ~0u;

    float NormalFOV = 70, NormalCockpitFOV = 50, NormalFighterFOV = 40, FarCamOV = 20, FreeInspectorFOV = 50;
    /// How far up the chase view's picture is moved, in fractions of the screen's height; the other views are centred.
    float ChaseLensShift = 0;
    float TurretFOV = 0.9f, SecMissileFOV = 0.3f;  ///< factors while the gun fires, and at the peak of a salvo
    float OtherFOVLerp = 5, DFCFOVLerp = 5;
    float DFCFOV = 1, OtherFOV = 1;
    Curve curvZoom, curvDFC;
    float CockpitMovement = 1;

    Curve CamCurveX, CamCurveY;  ///< the camera's wander
    float CamSpeedMltplyr = 5, CamNormalDirNoise = 0.3f, CamDFCDirNoise = 1;
    float CamHitNoise = 0;  ///< set it to shake the camera; it dies away
    Vec3 CamDirNoiseEffect{0};

    float CamZRotMax = 1, FastCamRollX = 20, FastCamRollY = 5;
    float FastCamRollYAngle = -5;  ///< how fast the camera leans into a turn; it does not while this is negative
    Curve curvFasctCamRollPos;
    float FastCamRoll = 0, OldEulerY = 0;
    Vec3 CamPosFinalLocal{0}, DesCamDFCPos{0}, CamDFCPos{0};

private:
    void OnWake() override;
    void OnStep() override;
    void OnAfterMotion() override;
    void OnDead(PilotRef killer, Instrument* killerIns, int missileIndex) override;

    void RollArcade(float roll);
    void PitchArcade(float pitch);
    void ShowEngines();

    void FindTargetFixedUpdate();
    void KeepLock();
    /// Locks the first enemy in the cone, and returns the first one that it met on the way.
    AIForce* ScanForTarget();
    /// These two return the factor on the fighter's speed.
    float UpdateChase();
    float DFC_FixedUpdate(Vec3 direction, float distance);

    void SwitchRig();
    void ResetCamera();
    void CameraLerp_FixedUpdate();
    void MoveChaseSeat();
    void SwayCockpit();

    static inline CameraView camView_ = CameraView::PlayerPref;
    Rng flicker_;
};
