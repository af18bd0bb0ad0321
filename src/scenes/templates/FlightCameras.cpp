#include "scenes/templates/FlightCameras.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "combat/Player.h"
#include "combat/PlayerFighters.h"
#include "combat/effects/ResetTrail.h"
#include "combat/effects/SimpleColorCorrection.h"
#include "game/CameraShake.h"
#include "game/FailSafeCamera.h"
#include "game/FreeInspectorCamera.h"
#include "game/LastKillManager.h"
#include "game/Layers.h"
#include "game/level/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Animator.h"
#include "platform/render/Camera.h"
#include "scenes/models/CockpitModel.h"

namespace {

constexpr uint32_t Outdoors = ~Layers::Mask(Layers::Cockpit);
constexpr float ChaseFOV = 56;
constexpr float ChaseLensShift = 0.1f;
/// How far above the ground the far camera and the fighter that it follows stay.
constexpr float EyeClearance = 4, FighterClearance = 5;
constexpr float FlightDepth = 0, FighterDepth = 1, CinematicDepth = 2, FailSafeDepth = -10;

Curve Waver(float first, float second) {
    return Curve::Smooth({{0, -1}, {first, 0.8f}, {0.5f, -0.5f}, {second, 1}, {1, -1}}).Looping();
}

/// A point on a circle around the fighter; the bearing is 0 ahead of it and 90 to its right.
Vec3 Around(float bearing, float distance, float height) {
    return AngleAxis(bearing, WorldUp) * WorldForward * distance + WorldUp * height;
}

/// How far the far rig's flights lift their points above the ground, in the rig's axes, which are the world's once a
/// mission has ended.
struct Lifts {
    float Eye = 0, Fighter = 0;
};

/// Poses a point, lifted clear of the ground. A lift once needed stays for the rest of the flight, so that the point
/// does not bob over the ridges.
void KeepAbove(Transform& transform, Vec3 local, float clearance, float& lift) {
    transform.SetLocalPosition(local);
    if (const LevelManager* level = LevelManager::Me) {
        const Vec3 world = transform.Position();
        lift = std::max(lift, level->ClearOfGround(world, clearance).y - world.y);
        transform.SetLocalPosition(local + WorldUp * lift);
    }
}

void AddFarRig(Player& player) {
    Object& rig = player.GetObject().AddChild("Far Camera");
    Object& mount = rig.AddChild("Mount");
    Object& seat = mount.AddChild("Seat");
    player.FarAnimTrans = seat.GetTransform();

    // A mission can end low among the hills. The eye and the fighter are kept clear of the ground, so that the eye
    // never sees the land from beneath and the fighter never flies through a hillside.
    auto lifts = std::make_shared<Lifts>();
    // The flights pose the holder of the models too, because the fighter itself stands still once a mission has ended.
    // In the opening the fighter keeps its place, where the fight then goes on, and only the eye may be lifted.
    const auto pose = [&mount, &seat, &holder = player.Fighters->GetTransform(), lifts](Vec3 eye, Vec3 aim,
                                                                                        std::optional<Vec3> flight) {
        if (flight)
            KeepAbove(holder, *flight, FighterClearance, lifts->Fighter);
        else
            holder.SetLocalPosition(Vec3(0));
        Transform& place = mount.GetTransform();
        KeepAbove(place, eye, EyeClearance, lifts->Eye);
        place.SetLocalRotation(LookRotation(aim + WorldUp * lifts->Fighter - place.LocalPosition()));
        seat.GetTransform().SetLocalPosition(Vec3(0));
        seat.GetTransform().SetLocalRotation(NoRotation);
    };
    // From ahead of the wing, round and in behind the tail. The fighter stays low, under the titles.
    const auto opening = [pose, bearing = Curve::Smooth({{0, -35}, {7.5f, -170}}),
                          distance = Curve::Smooth({{0, 30}, {3.5f, 19}, {7.5f, 21}}),
                          height = Curve::Smooth({{0, 3}, {3.5f, 5.5f}, {7.5f, 4.5f}})](float t) {
        pose(Around(bearing(t), distance(t), height(t)), WorldUp * distance(t) * 0.1f, std::nullopt);
    };
    // The fighter passes the camera and climbs away.
    const auto closing = [pose](float t) {
        const Vec3 fighter{0, 0.45f * t * t, 16 * t + t * t};
        pose(Vec3(15, 6, 18) + fighter * 0.45f, fighter, fighter);
    };

    auto& flights = rig.Add<Animator>();
    flights.SpeedParameter = "AnimSpeed";
    flights.States = {{.Name = "Init", .Pose = [opening](float) { opening(0); }, .Trigger = "Init"},
                      {.Name = "Start", .Duration = 7.5f, .Pose = opening, .Trigger = "Start"},
                      {.Name = "Finish", .Duration = 20, .Pose = closing, .Trigger = "Finish"}};
    for (AnimationState& flight : flights.States)
        flight.Entered = [lifts] {
            *lifts = {};
            ResetTrail()();
        };
    // The roar peaks as the fighter passes.
    flights.States.back().Cues = {{1, [&roar = rig.Add<AudioSource>("flyby")] { roar.Play(); }}};
    player.FarCameraAnim = flights;

    auto& shake = seat.Add<CameraShake>();
    shake.curvX = shake.curvPosY = Waver(0.2f, 0.7f);
    shake.curvY = shake.curvPosX = Waver(0.3f, 0.85f);
    shake.curvProp = {0.45f, 0.12f};
    shake.curvPropPos = {0.2f, 0.15f};
    rig.SetActive(false);
}

void AddSpectator(Player& player) {
    // It stands beside the fighter, which is switched off while it is in use.
    auto& spectator = player.GetObject().Parent()->AddChild("Spectator").Add<FreeInspectorCamera>();
    spectator.pos = {0, 4, -17};
    spectator.colAlly = Rgb(0x4FD8FF);
    spectator.colEnemy = Rgb(0xFF5A4A);
    spectator.SetActive(false);
    player.FreeCamera = spectator;
}

}  // namespace

void AddFlightCameras(Player& player) {
    Object& seat = player.GetObject().AddChild("Chase Camera Seat");
    player.ThrdPerCamPos = seat.GetTransform();
    Object& flight = seat.AddChild("Player Camera");
    player.PlayerCamera = flight.Add<Camera>();
    player.PlayerCamera->Depth = FlightDepth;

    auto& closeUp = seat.AddChild("Fighter Camera").Add<Camera>();
    closeUp.Depth = FighterDepth;
    closeUp.Clear = Camera::ClearMode::DepthOnly;
    closeUp.CullingMask = Layers::Mask(Layers::PlayerFighter);
    closeUp.SetActive(false);
    player.FighterCamera = closeUp;

    const CockpitModel cockpit = BuildCockpitModel(flight);
    cockpit.Plane->SetActive(false);
    player.CockpitPlane = cockpit.Plane;
    player.matCockpitPlane = cockpit.Picture;
    player.CockpitMovement = CockpitModel::Movement;

    player.CockpitCullMask = ~Layers::Mask(Layers::PlayerFighter);
    player.ThrdPerCullMask = Outdoors & ~Layers::Mask(Layers::PlayerFighter);
    player.FarCullMask = Outdoors;
    // Both cameras see alike, so that a missile does not jump when it passes from the one to the other.
    player.NormalFOV = player.NormalFighterFOV = closeUp.FieldOfView = ChaseFOV;
    player.ChaseLensShift = closeUp.LensShift = ChaseLensShift;
    player.FarCamOV = 30;
    player.SecMissileFOV = 0.85f;
    player.DFCFOVLerp = 2;
    player.curvZoom = Curve::EaseInOut();
    player.curvDFC = Curve::Smooth({{0, 1}, {0.5f, 0.86f}, {1.5f, 0.8f}});
    player.CamCurveX = Waver(0.2f, 0.7f);
    player.CamCurveY = Waver(0.3f, 0.85f);
    player.CamSpeedMltplyr = 0.3f;
    player.CamNormalDirNoise = 0.7f;
    player.CamDFCDirNoise = 1.6f;

    // In a turn the camera slides to the inside, which shows the top of the wings. The horizon stays level.
    player.FastCamRollYAngle = 2.5f;
    player.CamZRotMax = 0;
    player.curvFasctCamRollPos = Curve::Linear({{-1, -1}, {1, 1}});
    player.FastCamRollX = -2;
    player.FastCamRollY = -0.4f;

    AddFarRig(player);
    AddSpectator(player);
}

void BuildKillCinematic(Object& parent) {
    Object& object = parent.AddChild("Last Kill");
    auto& camera = object.AddChild("Last Kill Camera").Add<Camera>();
    camera.Depth = CinematicDepth;
    camera.CullingMask = Outdoors;
    // The slowed replay is graded warm, which sets it apart from live play. It costs a pass only while it shows.
    camera.GetObject().Add<SimpleColorCorrection>().ColorCorrection = Color(1, 0.94f, 0.84f, 1);
    camera.SetActive(false);

    auto& cinematic = object.Add<LastKillManager>();
    cinematic.LastKillCamera = camera;
    cinematic.AnimationDuration = 2.8f;
    cinematic.TimeScaleAnimation = Curve::Smooth({{0, 0.6f}, {0.12f, 0.25f}, {0.7f, 0.35f}, {1, 1}});
    cinematic.CameraFOVAnimations = {Curve::Smooth({{0, 1.05f}, {0.3f, 0.8f}, {1, 0.85f}}),
                                     Curve::Smooth({{0, 0.7f}, {1, 1}})};
    cinematic.MaxAngle = 2;
    cinematic.CameraXAngleAnimations = {Curve::Smooth({{0, 0.6f}, {0.1f, -0.5f}, {0.25f, 0.2f}, {1, -0.3f}}),
                                        Curve::Smooth({{0, -0.8f}, {1, 0.4f}})};
    cinematic.CameraYAngleAnimations = {Curve::Smooth({{0, -1}, {1, 1}}), Curve::Smooth({{0, 1}, {1, -1}})};
}

void BuildFailSafeCamera(Object& parent) {
    Object& object = parent.AddChild("Fail-Safe Camera", {0, 120, -300});
    object.Add<Camera>().Depth = FailSafeDepth;
    object.Add<FailSafeCamera>();
}
