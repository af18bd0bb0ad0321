/*
 * Builds fighters, ground units and a missile mount, and measures the resulting meshes and joints,
 * so that a change of shape that breaks a budget, a hinge direction or a timed stage is noticed.
 * The helpers count triangles, find the middle of a drawn part, turn a hinge and list the active
 * missiles. Loops run over every fighter, missile or ground skin, with the index traced so that a
 * failure names its model.
 */
#include <gtest/gtest.h>

#include "game/HangarMissile.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/FighterModel.h"
#include "scenes/models/GroundModel.h"
#include "scenes/models/MissileModel.h"
#include "support/Frames.h"

namespace {

size_t Triangles(const std::vector<MeshRenderer*>& renderers) {
    size_t indices = 0;
    for (const MeshRenderer* renderer : renderers) indices += renderer->Shape->Data().Indices.size();
    return indices / 3;
}

/// The middle of what is drawn under a joint, in the world.
Vec3 MiddleOf(Transform& joint) {
    // Only the first renderer in the joint's tree is measured. Its vertices are averaged in mesh
    // space and the result is then taken to the world, so turning the joint moves the answer.
    const MeshRenderer& renderer = *joint.GetObject().GetAllInTree<MeshRenderer>().at(0);
    const auto& vertices = renderer.Shape->Data().Vertices;
    Vec3 sum(0);
    for (const auto& vertex : vertices) sum += vertex.Position;
    return renderer.GetTransform().ToWorld(sum / static_cast<float>(vertices.size()));
}

/// How far a point just behind the hinge rises when the flight model turns the surface by a positive angle.
float TrailingEdgeRise(Transform& hinge) {
    // The point is remembered in the hinge's own space before the turn and converted back after
    // it. For a point one unit behind the axis, 20 degrees lift it by about 0.34, which leaves
    // room above the 0.2 the callers ask for. The hinge stays turned afterwards, so anything that
    // depends on its rest pose must be measured first.
    const Vec3 before = hinge.Position() - WorldForward, local = hinge.ToLocal(before);
    hinge.SetLocalEuler(hinge.LocalEuler() + Vec3(0, 0, 20));
    return hinge.ToWorld(local).y - before.y;
}

// Returns the indices of the active missiles in ascending order. Empty slots in the list are
// passed over.
std::vector<int> Shown(const HangarMissile& mount) {
    std::vector<int> weapons;
    for (int i = 0; i < std::ssize(mount.Missiles); ++i)
        if (mount.Missiles[i] && mount.Missiles[i]->IsActive()) weapons.push_back(i);
    return weapons;
}

}  // namespace

TEST(Models, EveryFighterHasWhatItsRigNeedsWithinItsBudget) {
    for (int index = 0; index < FighterCount; ++index) {
        SCOPED_TRACE(index);
        Object& parent = Object::Create("Fighter");
        const FighterModel full = BuildFighterModel(parent, index, ModelDetail::Full);
        const FighterModel light = BuildFighterModel(parent, index, ModelDetail::Light);
        const size_t triangles = Triangles(full.Root->GetAllInTree<MeshRenderer>());
        EXPECT_LE(triangles, 8000u);
        // A light model keeps three renderers in order of falling detail: index 0 matches the full
        // model's count, 1 is the light mesh and 2 the far one.
        EXPECT_EQ(Triangles({light.Renderers.at(0)}), triangles);
        const size_t lightTriangles = Triangles({light.Renderers.at(1)});
        EXPECT_LE(lightTriangles, 1200u);
        // The far mesh must be well under the light one, yet span the whole shape.
        EXPECT_LE(Triangles({light.Renderers.at(2)}) * 10, lightTriangles * 7);
        const Mesh::Box &lightBox = light.Renderers.at(1)->Shape->Bounds(),
                        &farBox = light.Renderers.at(2)->Shape->Bounds();
        // Adding the shift of the centre to the difference in size catches a far mesh that has
        // moved as well as one that has shrunk.
        EXPECT_LT(Distance(lightBox.HalfSize, farBox.HalfSize) + Distance(lightBox.Center, farBox.Center), 0.1f);

        EXPECT_NEAR(full.BoundsMax.z - full.BoundsMin.z, 8.5f, 1.3f);
        // BoundsMin.y is negative for a hull that reaches below its origin, so the gear has to
        // reach lower than the hull does.
        EXPECT_GT(full.GearHeight, -full.BoundsMin.y);
        EXPECT_GT(full.Muzzle.z, 0);
        EXPECT_FALSE(full.PrimMissilePos.empty() || full.SecMissilePos.empty() || full.Elevators.empty());
        EXPECT_NEAR(full.WingTips.at(0)->Position().x, full.BoundsMin.x, 0.3f);
        EXPECT_NEAR(full.WingTips.at(1)->Position().x, full.BoundsMax.x, 0.3f);
    }
}

TEST(Models, SurfacesMoveTheWayTheFlightModelExpects) {
    int swingWings = 0;
    for (int index = 0; index < FighterCount; ++index) {
        SCOPED_TRACE(index);
        const FighterModel model = BuildFighterModel(Object::Create("Fighter"), index, ModelDetail::Full);
        for (Transform* elevator : model.Elevators) {
            const float sign = elevator->Position().z > 0 ? -1 : 1;  // a canard lifts the nose the other way round
            EXPECT_GT(sign * TrailingEdgeRise(*elevator), 0.2f);
        }
        // Left parts lie at negative x, so multiplying by the side makes both checks ask for a
        // positive number.
        for (const auto& [flaps, side] : {std::pair{model.FlapsL, -1}, {model.FlapsR, 1}}) {
            for (Transform* flap : flaps) {
                EXPECT_GT(side * MiddleOf(*flap).x, 0);
                EXPECT_GT(TrailingEdgeRise(*flap), 0.2f);
            }
        }
        // Fighters without a left wing joint skip the sweep checks. The count after the loop makes
        // sure that exactly two did go through them.
        if (!model.WingL) continue;
        ++swingWings;
        const Vec3 spread = MiddleOf(*model.WingR);
        model.WingL->SetLocalEuler({0, 55, 0});
        // The two yaws differ, 55 and 35, yet the wings must end up as mirror images: flipping the
        // x of the left middle has to land on the right one.
        model.WingR->SetLocalEuler({0, 35, 0});
        EXPECT_LT(MiddleOf(*model.WingR).z, spread.z - 0.2f);
        EXPECT_LT(Distance(MiddleOf(*model.WingL) * Vec3(-1, 1, 1), MiddleOf(*model.WingR)), 0.01f);
    }
    EXPECT_EQ(swingWings, 2);
}

TEST(Models, AMountShowsOneMissileAndReloadsWithTheCurrentOne) {
    HangarMissile& mount = HangarMissileTemplate().Clone(Vec3(0));
    for (int weapon = FirstMissile; weapon <= LastMissile; ++weapon) {
        mount.ShowMissile(weapon);
        EXPECT_EQ(Shown(mount), std::vector{weapon});
        EXPECT_GT(Triangles(mount.Missiles[weapon]->GetAllInTree<MeshRenderer>()), 0u);
    }
    // Hidden for one second: still empty at 0.9, shown again at 1.1. The missile that returns is
    // the one the loop above showed last.
    mount.Hide(1);
    RunSeconds(0.9);
    EXPECT_TRUE(Shown(mount).empty());
    RunSeconds(0.2);
    EXPECT_EQ(Shown(mount), std::vector{LastMissile});

    // The last missile is still on show when -1 comes, so an index without a model has to clear
    // the mount and not merely be ignored.
    for (const int withoutModel : {-1, 0, 99}) {
        mount.ShowMissile(withoutModel);
        EXPECT_TRUE(Shown(mount).empty());
    }
}

TEST(Models, AWreckIsCharredAndOutOfSightByTheTimeItIsRemoved) {
    for (int skin = 0; skin < GroundSkinCount; ++skin) {
        SCOPED_TRACE(skin);
        const GroundModel model = BuildGroundModel(Object::Create("Unit"), static_cast<GroundSkin>(skin));
        // The bystander has the same skin and is never hit. It turns dark too if the charring is
        // painted on a material that both units share.
        const GroundModel bystander = BuildGroundModel(Object::Create("Unit"), static_cast<GroundSkin>(skin));
        const auto hull = [](const GroundModel& unit) { return unit.Root->GetAllInTree<MeshRenderer>().at(0); };
        // One heavy hit switches all the stages on together, in any order.
        for (Object* stage : {model.Dead, model.Damaged, model.Burning}) stage->SetActive(true);
        RunSeconds(model.WreckSeconds + 0.1);
        EXPECT_LT(hull(model)->Surface->GetColor("_Color").r, 0.5f);
        EXPECT_EQ(hull(bystander)->Surface->GetColor("_Color"), White);
        // A point one box height above the hull's origin must be down at ground level, which means
        // the whole wreck has sunk and not just tilted.
        EXPECT_LT(hull(model)->GetTransform().ToWorld(WorldUp * model.BoxSize.y).y, 0.1f);
    }
}
