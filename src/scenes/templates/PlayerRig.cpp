/*
 * Assembles the player's fighter: the main object with its controls and settings, a holder that
 * banks, a gun kept apart from it, and the cameras. The holder gets one template for each fighter,
 * and a template builds the model, then its seats and effects, only when it is run. The main
 * object's parts are added in a fixed order, since the weapons and the cameras both read the
 * holder from the player. The gun's flash finds its port on the flown fighter by name.
 */
#include "scenes/templates/PlayerRig.h"

#include "combat/Player.h"
#include "combat/PlayerFighter.h"
#include "combat/PlayerFighters.h"
#include "combat/PlayerWeapons.h"
#include "combat/SupportPosition.h"
#include "combat/effects/MuzzleFlashPlayer.h"
#include "game/Layers.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"
#include "scenes/effects/Emitters.h"
#include "scenes/effects/Looks.h"
#include "scenes/models/CockpitModel.h"
#include "scenes/models/FighterModel.h"
#include "scenes/models/MissileModel.h"
#include "scenes/templates/FlightCameras.h"
#include "scenes/templates/Projectiles.h"

namespace {

// Turns a model's raw pointers into handles, in the same order, through the vector's range
// constructor.
template <class T>
std::vector<Handle<T>> Handles(const std::vector<T*>& pointers) {
    return {pointers.begin(), pointers.end()};
}

// The seats hang on the rig's object and not on the airframe, so they do not follow the model's
// own lean.
void AddSeats(PlayerFighter& rig, const FighterModel& model) {
    // The model's seats suit a narrower view than the chase camera's, so they move in; less so for
    // the chase assist, which zooms.
    const Vec3 cruising{0.75f, 1.38f, 0.85f}, chasing{0.62f, 1.05f, 1}, watching{0.9f, 2.6f, 0.68f};
    const auto seat = [&](const char* name, Vec3 place) -> Transform& {
        return rig.GetObject().AddChild(name, place).GetTransform();
    };
    // The factors apply axis by axis: a chase seat 4 up and 20 back ends 5.52 up and 17 back.
    rig.CamDefaultpos = seat("Chase Seat", model.ChaseSeat * cruising);
    rig.CamSecPos = seat("Salvo Seat", model.SalvoSeat * watching);
    rig.CamDFCPoses = {seat("Right Seat", model.AssistSeats[0] * chasing),
                       seat("Left Seat", model.AssistSeats[1] * chasing)};
}

void AddEffects(PlayerFighter& rig, const FighterModel& model) {
    Object& body = *model.Root;
    rig.EngineMaterials = {model.MatHQ, model.MatLQ};
    // Made once and shared by all the flames below, so a change to its colour shows in each of
    // them. It has to be in the list before the loop reads it.
    rig.AfterBurnMaterials = {AfterburnerMaterial()};
    for (const FighterModel::Nozzle& nozzle : model.Nozzles)
        rig.AfterBurners.push_back(
            AddAfterburner(body.AddChild("Nozzle", nozzle.Position), nozzle.Radius, rig.AfterBurnMaterials[0]));
    // The flame's length is nil at a standstill, `AftMin` at cruise and `AftMltply` at full boost.
    rig.AftMin = 1.4f;
    rig.AftMltply = 2.8f;
    rig.AftColorMin = 0.5f;
    rig.AftColorMltplyr = 0.66f;

    // The trail sits on the tip itself and follows it. The vapour belongs to the airframe, so the
    // tip's world position is first brought into that space, then pulled in towards the body and
    // raised: a tip at (5, 0, -2) gives (2.25, 0.25, -0.8).
    for (Transform* tip : model.WingTips) {
        rig.Trails.push_back(AddWingTrail(tip->GetObject()));
        const Vec3 overWing = body.GetTransform().ToLocal(tip->Position()) * Vec3(0.45f, 1, 0.4f) + WorldUp * 0.25f;
        rig.Shocks.push_back(AddShockVapour(body.AddChild("Shock", overWing)));
    }

    // Slightly right of the centre line and 60 percent of the way from the origin to the tail: a
    // tail at z = -8 puts it at -4.8.
    const Vec3 engineBay{0.4f, 0, model.BoundsMin.z * 0.6f};
    rig.Smoke = body.AddChild("Smoke", engineBay);
    rig.Fire = body.AddChild("Fire", engineBay);
    AddDamageSmoke(*rig.Smoke);
    AddDamageFire(*rig.Fire);

    // On the airframe, so that it banks and rolls with it.
    AddGunPort(body.AddChild("Gun Port", model.Muzzle), model.MatHQ);
}

ParticleSystem& AddSpentShells(Object& port) {
    auto& shells = port.Add<ParticleSystem>();
    shells.Shape = ParticleShape::Debris;
    shells.Lifetime = 0.6f;
    shells.Size = 0.09f;
    shells.Speed = 2;
    shells.Direction = -WorldUp;
    shells.ConeAngle = 30;
    // A shell takes on only part of the gun's motion, so it drops back from the fighter instead of
    // flying along beneath it.
    shells.InheritVelocity = 0.4f;
    shells.StartColor = Rgb(0xE0B050);
    return shells;
}

/// They bridge the first stretch of a round's flight, which it covers before it is first drawn.
ParticleSystem& AddMuzzleStreaks(Object& muzzle) {
    auto& streaks = AddSparks(muzzle, 0.2f, 150, 0.15f);
    // Half a degree keeps the streaks close to the line of fire.
    streaks.ConeAngle = 0.5f;
    streaks.Stretch = 0.02f;
    return streaks;
}

Template<PlayerFighter> FighterRig(int index) {
    return [index](Object& object) -> PlayerFighter& {
        object.Name = "Fighter";
        const FighterModel model = BuildFighterModel(object, index, ModelDetail::Full);
        auto& rig = object.Add<PlayerFighter>();
        // At full stick the first fighter turns and pitches at about 50 degrees a second, and the last a fifth faster.
        const float agility = 1 + 0.2f * static_cast<float>(index) / (FighterCount - 1);
        // The index runs from 0 to `FighterCount` - 1, so the factor runs from 1 to 1.2 and this
        // rate from 0.0105 to 0.0126. The division needs at least two fighters.
        rig.RollChangeSpeed = 0.0105f * agility;
        rig.PitchChangeSpeed = 1.1f * agility;
        rig.PitchExaggeration = 2.2f;
        rig.MaxElevatorAngle = 28;
        rig.MaxFlapsAngle = 12;

        rig.FighterModel = model.Root->GetTransform();
        rig.MeshRenderers = Handles(model.Renderers);
        rig.MatHQ = model.MatHQ;
        rig.MatLQ = model.MatLQ;
        rig.Elevators = Handles(model.Elevators);
        rig.FlapsL = Handles(model.FlapsL);
        rig.FlapsR = Handles(model.FlapsR);
        rig.WingL = model.WingL;
        rig.WingR = model.WingR;
        // The same point as the gun port in `AddEffects`, but on the rig's object, so the
        // airframe's lean does not carry it along.
        rig.TurretPos = object.AddChild("Gun", model.Muzzle).GetTransform();
        rig.PrimMissilePos = Handles(model.PrimMissilePos);
        rig.SecMissilePos = Handles(model.SecMissilePos);
        rig.texCockpit = CockpitTexture(index);
        AddSeats(rig, model);
        AddEffects(rig, model);
        return rig;
    };
}

PlayerFighters& AddHolder(Object& fighter) {
    Object& object = fighter.AddChild("Fighters");
    // The camera masks work by this layer: the close-up camera draws nothing else, the chase and
    // cockpit views leave it out, and the far view includes it.
    object.Layer = Layers::PlayerFighter;
    auto& holder = object.Add<PlayerFighters>();
    // The order fixes which model, cockpit picture and agility a place in the list stands for.
    for (int index = 0; index < FighterCount; ++index) holder.Fighters.push_back(FighterRig(index));
    // A mount made from this takes its layer from its parent.
    holder.SampleMissile = HangarMissileTemplate();
    holder.EvadeTime = 1.1f;
    holder.curvEvade = Curve::EaseInOut();
    return holder;
}

void AddWeapons(Player& player) {
    Object& fighter = player.GetObject();
    auto& weapons = fighter.Add<PlayerWeapons>();
    // The gun stays off the banking holder, so that it always fires where the fighter flies.
    Object& gun = fighter.AddChild("Turret");
    weapons.Turret = gun.GetTransform();
    weapons.TurretMuzzleEffect = gun.AddChild("Gun Gas");
    AddGunGas(*weapons.TurretMuzzleEffect);
    weapons.TurretMuzzleEffect->SetActive(false);
    // Each round flashes at the port of the fighter that is flown.
    weapons.TurretFired += [holder = player.Fighters] {
        // A lost holder, no flown fighter or a fighter without a port each mean no flash, while
        // the shot itself is unaffected. The port is looked up by its name, so renaming it in
        // `AddEffects` would end the flashes without an error.
        PlayerFighter* flown = holder ? holder->MyFighter() : nullptr;
        if (Object* port = flown ? flown->GetObject().Find("Gun Port") : nullptr)
            port->Get<MuzzleFlashPlayer>()->Flash();
    };
    // Below and behind the gun's origin, unlike the streaks, which start right at it.
    weapons.TurretShells = AddSpentShells(gun.AddChild("Shells", {0, -0.4f, -1.5f}));
    weapons.TurretBallestics = AddMuzzleStreaks(gun.AddChild("Streaks"));

    weapons.SampleBullet = BulletTemplate(Shooter::Player);
    // Both kinds of missile come from the same template; whatever sets them apart is not decided
    // here.
    weapons.PrimMissile = weapons.SecMissile = MissileTemplate(Shooter::Player);
    weapons.SupportInterval = 5;
    weapons.AntMissileInterval = 3;
    // It starts and ends at 0, so the effect leaves no offset behind.
    weapons.curvSecCamEffect = Curve::Smooth({{0, 0}, {0.25f, 1}, {0.7f, 1}, {1, 0}});
    weapons.adjSecCamEffect = {0.45f, 0.85f};
}

}  // namespace

Player& BuildPlayer(Object& parent) {
    Object& object = parent.AddChild("Player");
    auto& player = object.Add<Player>();
    // This comes before the weapons and the cameras. `AddWeapons` copies the handle into its flash
    // callback, and the far camera takes the holder's transform; neither would pick up a holder
    // set later.
    player.Fighters = AddHolder(object);
    AddWeapons(player);
    auto& engine = object.Add<AudioSource>("jet_engine", 0.9f).Spatial(25, 400);
    engine.Loop = true;

    player.GoalIndicator = object.AddChild("Goal Indicator").GetTransform();
    // One place 11 to the right, one 11 to the left, and a third farther out and back on the
    // right. The small differences in height keep them from lying in one plane with the fighter.
    for (const Vec3 place : {Vec3(11, -1, -6), Vec3(-11, 1, -7), Vec3(21, 0.5f, -14)})
        player.SupportPositions.push_back(object.AddChild("Support Position", place).Add<SupportPosition>());

    // Full stick banks the holder past the vertical, which shows the belly; the model leans back out of that.
    player.curvFasctCamRollAngle = Curve::Linear({{-1, 20}, {1, -20}});
    player.AfterBurnerMinCol = Color(0.55f, 0.4f, 0.5f, 0.5f);
    player.AfterBurnerMaxCol = Color(1, 0.62f, 0.28f, 1);
    player.LockAngleMin = 18;
    player.LockAngleMax = 36;
    player.LockDuration = 1.4f;
    player.DFCOverrideAmount = 1.4f;
    player.DFCOverrideSat = 7;
    // Linear between the keys, so an input of -3 gives 0.75 and 2 gives 1.125. The slope eases off
    // towards high values, and 0 leaves the scale at 1.
    player.DFCSpeedChngScale = Curve::Linear({{-6, 0.5f}, {0, 1}, {4, 1.25f}, {15, 1.7f}});

    // The player must already have a parent here, because the spectator camera is added beside it
    // and not below it.
    AddFlightCameras(player);
    return player;
}
