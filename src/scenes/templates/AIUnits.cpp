/*
 * Makes the templates from which computer-flown aircraft and ground units are cloned. Running a
 * unit's template builds its lasting parts, such as the muzzle, and fills a list with further
 * templates, one for each look. A skin is built later, somewhere below the unit, and reaches up
 * through its parents to move the muzzle to suit its model. The unit and its muzzle must therefore
 * exist before a skin's template runs.
 */
#include "scenes/templates/AIUnits.h"

#include "combat/AIAirForce.h"
#include "combat/AIFighter.h"
#include "combat/AIGroundForce.h"
#include "combat/AIGroundSkin.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Animator.h"
#include "platform/core/TriggerVolume.h"
#include "platform/render/Billboard.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/effects/Looks.h"
#include "scenes/models/FighterModel.h"
#include "scenes/models/GroundModel.h"
#include "scenes/templates/Projectiles.h"

namespace {

/// Keeps a unit's own rounds out of its trigger volume.
constexpr float MuzzleClearance = 2;

/// A skin also tells its unit where the muzzle is and where hits spark.
Template<AIFighterSkin> FighterSkin(int index) {
    // The index is captured by value, because the template runs after this function has returned.
    return [index](Object& object) -> AIFighterSkin& {
        object.Name = "Skin";
        const FighterModel model = BuildFighterModel(object, index, ModelDetail::Light);
        auto& skin = object.Add<AIFighterSkin>();
        skin.MainBodyLods.assign(model.Renderers.begin(), model.Renderers.end());
        skin.colBlack = Rgb(0x4A423C);

        for (const FighterModel::Nozzle& nozzle : model.Nozzles)
            AddEngineGlow(object.AddChild("Exhaust", nozzle.Position), nozzle.Radius);
        AddContrail(object.AddChild("Contrail", {0, 0, model.BoundsMin.z}));

        // The skin's object must already hang below the unit, since the search goes up through the
        // parents and its result is used at once.
        AIAirForce& unit = *object.GetInParents<AIAirForce>();
        unit.PrimMissileTrans->SetLocalPosition(model.Muzzle);
        // Spark points belong to one skin's model. Without the clearing, a unit given a second
        // skin would keep the points of the first as well.
        unit.SparkPositions.clear();
        for (const Vec3 point : model.SparkPoints)
            unit.SparkPositions.push_back(object.AddChild("Spark Point", point).GetTransform());
        return skin;
    };
}

/// Only for the eye: the turret swings after whatever the unit last fired at.
void TrackTargets(Transform& turret, const AIGroundForce& unit) {
    // A quarter turn takes about 1.3 seconds at this rate; a frame of 0.02 seconds turns the
    // turret by 1.4 degrees at most.
    constexpr float DegreesPerSecond = 70;
    // The target's position is brought into the space of the turret's parent and its height is
    // dropped, so the turret only ever swings about its own y, even when the hull is tilted. The
    // pose ignores the state's time and steps by the frame's, going on from wherever the turret
    // points now.
    const auto track = [&turret, &unit](float) {
        // A dead unit, or one that has no target yet, leaves its turret as it last stood.
        if (unit.IsDead || !unit.EnemyToTurret) return;
        const Vec3 toTarget = turret.Parent()->ToLocal(unit.EnemyToTurret->Position()) - turret.LocalPosition();
        const Quat aim = LookRotation(toTarget * Vec3(1, 0, 1));
        turret.SetLocalRotation(RotateTowards(turret.LocalRotation(), aim, DegreesPerSecond * Time::Delta()));
    };
    // The state is its own successor, so the tracking never ends. The pose holds plain references:
    // the turret carries the animator itself, and the unit has to outlive it.
    turret.GetObject().Add<Animator>().States = {{.Name = "Track", .Pose = track, .Next = "Track"}};
}

Template<AIGroundSkin> GroundUnitSkin(GroundSkin look) {
    return [look](Object& object) -> AIGroundSkin& {
        object.Name = "Skin";
        const GroundModel model = BuildGroundModel(object, look);
        auto& volume = object.Add<TriggerVolume>();
        volume.Center = model.BoxCenter;
        volume.Size = model.BoxSize;

        auto& skin = object.Add<AIGroundSkin>();
        skin.DestroyAfterDead = model.WreckSeconds;
        skin.EffHalfLife = model.Damaged;
        skin.EffMoreLife = model.Burning;
        skin.EffDeadLife = model.Dead;
        // Null for a land unit.
        skin.WaterLine = model.WaterLine;

        // Each blaze hangs under the object of its own damage stage, so switching that object on
        // brings the fire with it. `at` throws if a model supplies fewer than three fire points.
        AddBlaze(model.Damaged->AddChild("Smoke", model.FirePoints.at(0)), Blaze::Smouldering);
        AddBlaze(model.Burning->AddChild("Fire", model.FirePoints.at(1)), Blaze::Burning);
        AddBlaze(model.Dead->AddChild("Wreck Fire", model.FirePoints.at(2)), Blaze::Wrecked);

        AIGroundForce& unit = *object.GetInParents<AIGroundForce>();
        unit.matWater = model.Foam;
        // The dish of a radar post turns by itself, and a second animation would fight it for the
        // same rotation.
        if (look != GroundSkin::RadarPost) TrackTargets(*model.Turret, unit);
        // Half the box's height leads from its centre to its top, and the clearance goes above
        // that: a box 4 high centred at y = 2 puts the muzzle at y = 6.
        unit.PrimMissileTrans->SetLocalPosition(model.BoxCenter + WorldUp * (model.BoxSize.y / 2 + MuzzleClearance));
        return skin;
    };
}

}  // namespace

Template<AIAirForce> AIAirForceTemplate() {
    return [](Object& object) -> AIAirForce& {
        object.Name = "AI Fighter";
        auto& unit = object.Add<AIAirForce>();
        unit.SampleBullet = BulletTemplate(Shooter::Fighter);
        unit.PrimMissile = MissileTemplate(Shooter::Fighter);
        unit.ClipTurret = "gun_fighter";
        unit.curvEvade = Curve::EaseInOut();
        // The first and last keys are equal, so the loop closes without a jump.
        unit.curvHeight = Curve::Smooth({{0, -1}, {0.5f, 1}, {1, -1}}).Looping();
        unit.pitchAdj = {0.13f, 2.5f};
        unit.PassiveRollEffect = 3;

        auto& engine = object.Add<AudioSource>("jet_engine", 0.5f).Spatial(10, 110);
        engine.Loop = engine.PlayOnWake = true;
        engine.Pitch = 1.25f;

        Object& model = object.AddChild("Model");
        auto& rig = model.Add<AIFighter>();
        // It turns at a little over half the player's rate, so that he can get behind it.
        rig.RollChangeSpeed = 17;
        rig.SatRotationSpeed = 30;
        // These are templates, so no model is built yet. A look's place in the list is its model's
        // index.
        for (int index = 0; index < FighterCount; ++index) rig.Skins.push_back(FighterSkin(index));
        unit.MyFighter = rig;
        // A child of the model, so it turns with the aircraft. It starts at the model's origin
        // until a skin moves it, and the flash below is attached to it and moves along.
        unit.PrimMissileTrans = model.AddChild("Muzzle").GetTransform();
        unit.MuzzleFlash = AddBotMuzzleFlash(unit.PrimMissileTrans->GetObject(), 3.5f);
        unit.Smoke1 = model.AddChild("Smoke", {0, 0, -3});
        AddDamageSmoke(*unit.Smoke1);

        unit.ObjGoal = object.AddChild("Goal");
        unit.ObjGoal->Add<Billboard>().Size = 4;
        unit.ObjGoal->SetActive(false);
        object.SetActive(false);
        return unit;
    };
}

Template<AIGroundForce> AIGroundForceTemplate() {
    return [](Object& object) -> AIGroundForce& {
        object.Name = "AI Ground Unit";
        auto& unit = object.Add<AIGroundForce>();
        unit.SampleBullet = BulletTemplate(Shooter::GroundUnit);
        unit.PrimMissile = MissileTemplate(Shooter::GroundUnit);
        // This one hangs on the unit itself, as there is no separate model object here.
        unit.PrimMissileTrans = object.AddChild("Muzzle").GetTransform();
        unit.MuzzleFlash = AddBotMuzzleFlash(unit.PrimMissileTrans->GetObject(), 6);
        unit.ClipTurret = "gun_ground";
        unit.WaterSpeed = 0.15f;
        // The cast relies on the enumerators running from 0 without gaps. A new look also needs
        // `GroundSkinCount` raised, or it never enters the list.
        for (int skin = 0; skin < GroundSkinCount; ++skin)
            unit.Skins.push_back(GroundUnitSkin(static_cast<GroundSkin>(skin)));
        object.SetActive(false);
        return unit;
    };
}
