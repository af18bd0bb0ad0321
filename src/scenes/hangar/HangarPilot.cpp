/*
 * Assembles a pilot from separate meshes and animates him by turning his joints in code. The limbs
 * form a tree with the legs as root, then the chest, which carries the head and the arms. The
 * animator on the legs calls Pose with the time in the loop, either at rest or with a gesture that
 * rises and falls.
 */
#include "scenes/hangar/HangarPilot.h"

#include "platform/core/Curve.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr float LoopSeconds = 8;

struct Skeleton {
    struct Arm {
        Transform *Shoulder, *Elbow;
    };

    Transform *Chest, *Head;
    Arm Left, Right;
};

Transform& AddLimb(Object& parent, const std::string& part, Vec3 joint) {
    Object& limb = parent.AddChild(part, joint);
    const MaterialPtr cloth = Material::Create("lit");
    cloth->SetFloat("_Gloss", part == "head" ? 0.7f : 0.1f);
    limb.Add<MeshRenderer>(Mesh::Named("hangar/pilot.mesh", part), cloth);
    return limb.GetTransform();
}

Skeleton::Arm AddArm(Object& chest, float side) {
    Transform& shoulder = AddLimb(chest, "arm", {0.115f * side, 0.225f, 0});
    return {&shoulder, &AddLimb(shoulder.GetObject(), "forearm", {0, -0.15f, 0})};
}

/// A wave that repeats `times` in each loop.
float Sway(float seconds, float times) { return std::sin(seconds / LoopSeconds * 2 * Pi * times); }

/// `effort` runs from standing at ease (0) to the full gesture (1).
void Pose(const Skeleton& body, float seconds, bool talks, float effort) {
    // The sway of the chest does not depend on `effort`, so the pilot keeps moving slightly at
    // rest.
    body.Chest->SetLocalEuler({1.5f * Sway(seconds, 2), (talks ? 22 : -10) * effort, 2 * Sway(seconds, 1)});
    body.Head->SetLocalEuler({effort * (talks ? -8 : 9 * Sway(seconds, 7)), (talks ? 30 : -25) * effort, 0});
    if (talks) {
        // His hand flies the last sortie over again.
        body.Right.Shoulder->SetLocalEuler({-effort * (75 + 20 * Sway(seconds, 3)), 35 * effort, 8});
        body.Right.Elbow->SetLocalEuler({-12 - effort * (25 + 22 * Sway(seconds, 5)), 0, 0});
        body.Left.Shoulder->SetLocalEuler({10, 0, -38});
        body.Left.Elbow->SetLocalEuler({-20, 0, 85});
    } else {
        // `side` mirrors the listener's arms. The elbows bend by 91 degrees on the left and 79 on
        // the right, and effort does not move them.
        for (const auto& [arm, side] : {std::pair{body.Left, -1.0f}, {body.Right, 1.0f}}) {
            arm.Shoulder->SetLocalEuler({-28, -62 * side, 6 * side});
            arm.Elbow->SetLocalEuler({-85 + 6 * side, 0, 0});
        }
    }
}

}  // namespace

Animator& BuildHangarPilot(Object& parent, Vec3 position, float heading, bool talks) {
    Transform& legs = AddLimb(parent, "legs", position);
    legs.SetLocalEuler({0, heading, 0});
    legs.SetLocalScale(Vec3(1.15f));
    Object& chest = AddLimb(legs.GetObject(), "chest", {0, 0.49f, 0}).GetObject();
    const Skeleton body{&chest.GetTransform(), &AddLimb(chest, "head", {0, 0.275f, 0}), AddArm(chest, -1),
                        AddArm(chest, 1)};

    // The gesture is over at 6.5 of the 8 seconds, so each round of "Chat" starts and ends in the
    // pose of "Idle".
    const Curve effort = Curve::Smooth({{0, 0}, {1.2f, 1}, {5, 1}, {6.5f, 0}});
    auto& animator = legs.GetObject().Add<Animator>();
    // The lambdas copy the skeleton's pointers, so the limbs must live as long as the animator on
    // their root.
    animator.States = {
        {.Name = "Idle", .Duration = LoopSeconds, .Pose = [=](float t) { Pose(body, t, talks, 0); }, .Next = "Idle"},
        {.Name = "Chat",
         .Duration = LoopSeconds,
         .Pose = [=](float t) { Pose(body, t, talks, effort(t)); },
         .Trigger = "Start",
         .Next = "Chat"},
    };
    return animator;
}
