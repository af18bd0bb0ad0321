/*
 * Assembles a fighter from its baked pieces and records in a FighterModel the materials, joints
 * and points that a rig needs. Full detail gets separate moving surfaces, hardpoints and a canopy;
 * light detail gets a single piece with coarser meshes for the distance. The materials come first,
 * because the parts are drawn with them, and swing wings come before the wing tips that ride on
 * them.
 */
#include "scenes/models/FighterModel.h"

#include "scenes/models/BakedModel.h"

namespace {

constexpr float LeftWingRest = 90;  // degrees of local Euler y
constexpr float LightDistance = 40;
constexpr float CanopyClearness = 0.62f;

const BakedModel& Baked(int index) { return BakedModel::Named("Fighter" + std::to_string(index)); }

/// Seats are measured in a size that grows with both length and span, so that every type fills the view alike.
void PlaceSeats(FighterModel& model) {
    const Vec3 extent = model.BoundsMax - model.BoundsMin;
    // A type 15 long and 10 wide has a size of 10.8 + 3.6 = 14.4, which puts the chase seat about
    // 4.8 up and 25.2 behind.
    const float size = 0.72f * extent.z + 0.36f * extent.x;
    model.ChaseSeat = Vec3(0, 0.33f, -1.75f) * size;
    model.SalvoSeat = Vec3(0.36f, 0.1f, -2.6f) * size;
    model.AssistSeats[0] = Vec3(0.36f, 0.24f, -1.45f) * size;
    model.AssistSeats[1] = model.AssistSeats[0] * Vec3(-1, 1, 1);
    model.HangarDistance = 1.45f * size;
}

void ReadPoints(FighterModel& model, const BakedModel& baked) {
    model.BoundsMin = baked.Point("low");
    model.BoundsMax = baked.Point("high");
    // The marker lies below the origin, so its y is negated to give a height.
    model.GearHeight = -baked.Point("ground").y;
    model.Muzzle = baked.Point("muzzle");
    for (const auto& nozzle : baked.All("nozzle")) model.Nozzles.push_back({nozzle.Position, nozzle.Radius});
    // Needs the nozzles read above, and at(0) throws for a model that has none.
    model.SparkPoints = {Vec3(0, 0.3f, 0), model.Nozzles.at(0).Position, model.Muzzle};
    // At 0.6 of the way out from the origin, a tip at x = 5 gives a point at x = 3, on the wing
    // and not at its very end.
    for (const auto& tip : baked.All("tip")) model.SparkPoints.push_back(tip.Position * 0.6f);
    PlaceSeats(model);
}

void AddMovingParts(FighterModel& model, const BakedModel& baked) {
    Object& root = *model.Root;
    // The joint's rest turns its local z onto the hinge's axis, so a rig moves any of these
    // surfaces by turning about z.
    const auto hinges = [&](std::string_view kind) {
        std::vector<Transform*> joints;
        for (const auto& hinge : baked.All(kind))
            joints.push_back(
                &baked.ShowJointed(root, hinge.Name, hinge.Position, LookRotation(hinge.Axis), model.MatHQ));
        return joints;
    };
    model.Elevators = hinges("elevator");
    model.FlapsL = hinges("flapL");
    model.FlapsR = hinges("flapR");

    if (!baked.All("wing").empty()) {
        // The rest of 90 degrees does not turn the drawn wing, because ShowJointed cancels it on
        // the mesh.
        model.WingL =
            &baked.ShowJointed(root, "wingL", baked.Point("wingL"), AngleAxis(LeftWingRest, WorldUp), model.MatHQ);
        model.WingR = &baked.ShowJointed(root, "wingR", baked.Point("wingR"), NoRotation, model.MatHQ);
    }
    for (const auto& [name, wing] : {std::pair{"tipL", model.WingL}, {"tipR", model.WingR}}) {
        // The first child of a wing's joint is the mesh object, whose space at rest is the model's
        // own. The tip's position can thus be used unchanged and still follows the wing.
        Object& carrier = wing ? *wing->GetObject().Children().front() : root;
        model.WingTips.push_back(&AddModelChild(carrier, name, baked.All(name).back().Position).GetTransform());
    }
}

/// The glass keeps a material of its own, so it is not among the renderers that a rig repaints.
void AddCanopy(Object& root, const BakedModel& baked) {
    const MaterialPtr glass = baked.Paint();
    glass->Blend = BlendMode::Alpha;
    glass->SetFloat("_Clear", CanopyClearness);
    baked.Show(AddModelChild(root, "Canopy"), "glass", glass);
}

std::vector<Transform*> AddHardpoints(Object& root, const BakedModel& baked, const char* slot) {
    std::vector<Transform*> points;
    for (const auto& store : baked.All(slot))
        points.push_back(&AddModelChild(root, slot, store.Position).GetTransform());
    return points;
}

}  // namespace

FighterModel BuildFighterModel(Object& parent, int index, ModelDetail detail) {
    const BakedModel& baked = Baked(index);
    const bool full = detail == ModelDetail::Full;
    FighterModel model;
    model.Root = &AddModelChild(parent, "Airframe");
    model.MatLQ = baked.Paint("Light");
    // At light detail both names stand for one material, so a change through either shows in both.
    model.MatHQ = full ? baked.Paint() : model.MatLQ;
    ReadPoints(model, baked);
    MeshRenderer& body = baked.Show(*model.Root, full ? "body" : "whole", model.MatHQ);
    if (full) {
        AddMovingParts(model, baked);
        model.PrimMissilePos = AddHardpoints(*model.Root, baked, "prim");
        model.SecMissilePos = AddHardpoints(*model.Root, baked, "sec");
    } else {
        baked.LightenBeyond(LightDistance, body, "body");
    }
    // Collected after the moving parts, so that they are repainted too, and before the canopy,
    // whose glass must keep its own material.
    model.Renderers = model.Root->GetAllInTree<MeshRenderer>();
    if (full) AddCanopy(*model.Root, baked);
    return model;
}

void AddLandingGear(FighterModel& model, int index) {
    // The renderers have already been gathered by now, so the gear has to be added to the list by
    // hand.
    model.Renderers.push_back(&Baked(index).Show(AddModelChild(*model.Root, "Gear"), "gear", model.MatHQ));
    model.MatHQ->SetFloat("_MMultiplier", 0);
    // Set on this material too, so the engines stay cold if a rig swaps the renderers over to it.
    model.MatLQ->SetFloat("_MMultiplier", 0);
}
