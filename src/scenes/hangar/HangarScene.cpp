/*
 * Builds the hangar as one tree under the root object "Hangar": the baked room, the light cones,
 * the fighters, two pilots, the camera and the shot for a purchase. BuildHangar makes the
 * HangarManager first and then stores in it the pieces made by the helpers, so the manager is the
 * place where they can be found later. The camera has to exist before the celebration, which hands
 * it a viewpoint. The fighters and the celebration are left switched off. Nothing is built at
 * registration, which passes on just the recipe.
 */
#include "scenes/hangar/HangarScene.h"

#include "ads/AD_IconManager.h"
#include "game/Layers.h"
#include "game/hangar/HangarCamera.h"
#include "game/hangar/HangarFighter.h"
#include "game/hangar/HangarManager.h"
#include "platform/core/Scenes.h"
#include "platform/render/Billboard.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/hangar/FloorShadow.h"
#include "scenes/hangar/HangarPilot.h"
#include "scenes/models/FighterModel.h"
#include "scenes/models/MissileModel.h"

namespace {

/// The room's light is baked at half strength.
constexpr float BakedLightGain = 2;
constexpr float LampHeight = 7.45f;
const Vec3 LookedAt(0, 0.75f, 0);
const Color LampColor = Rgb(0xC8DCFF);

const Atmosphere Indoors{
    .ToSun = glm::normalize(Vec3(-0.3f, 0.9f, 0.35f)),
    .Sun = Rgb(0xF4F6FF),
    .SkyLight = Rgb(0x5C6A80),
    .GroundLight = Rgb(0x3C424C),
    .Zenith = Rgb(0x9CB0CC),
    .Horizon = Rgb(0x3C4A60),
    .Ground = Rgb(0x30363E),
    .Glow = Rgb(0),
    .Visibility = 5000,
};

// The part's name picks the child's name, the piece of the room mesh and the picture alike, so
// "wall" reads pictures/room_wall.png. "plain" is the exception and gets no picture.
MeshRenderer& AddRoomPart(Object& room, const std::string& part) {
    const MaterialPtr surface = Material::Create("unlit");
    surface->SetColor("_Color", {Vec3(BakedLightGain), 1});
    if (part != "plain") surface->SetTexture("_MainTex", "pictures/room_" + part + ".png");
    return room.AddChild(part).Add<MeshRenderer>(Mesh::Named("hangar/room.mesh", part), surface);
}

void BuildRoom(Object& room) {
    room.Add<Environment>(Indoors);
    for (const char* part : {"plain", "wall", "sign", "sky"}) AddRoomPart(room, part);

    // The floor gets -2 and the pad -1, which fixes the order of the two blended surfaces between
    // themselves.
    int order = -2;
    // What the floor and the turntable on it do not cover is the reflection.
    for (const auto& [part, opacity] : {std::pair{"floor", 0.68f}, {"pad", 0.55f}}) {
        MeshRenderer& floor = AddRoomPart(room, part);
        floor.GetObject().Layer = Layers::Floor;
        floor.Surface->Blend = BlendMode::Alpha;
        floor.Surface->Order = order++;
        // Replaces the opaque colour that AddRoomPart set. The gain stays the same, while an alpha
        // of 0.68 lets 32 percent of what lies behind the floor through.
        floor.Surface->SetColor("_Color", {Vec3(BakedLightGain), opacity});
    }

    const auto addLight = [&](Vec3 position, Color tint, float intensity, float range) {
        auto& light = room.AddChild("Light", position).Add<Light>();
        light.Tint = tint, light.Intensity = intensity, light.Range = range;
    };
    addLight({2, 3, -18}, Rgb(0xFF9A50), 2.2f, 40);
    addLight({9, 2, 7}, Rgb(0x60B8FF), 1, 26);
}

// An open tube that widens downward from its origin, which is the middle of the narrow end. Hung
// at LampHeight, its lower rim ends at 7.45 - 5.5 = 1.95 above the floor. The lower vertices have
// the colour zero, so that the added light fades out instead of ending in an edge.
MeshPtr ConeOfLight() {
    constexpr int Sides = 20;
    constexpr float Length = 5.5f, TopRadius = 0.4f, BottomRadius = 1.9f;
    MeshData cone;
    for (int side = 0; side <= Sides; ++side) {
        const Vec3 out = FromEuler({0, 360.0f * static_cast<float>(side) / Sides, 0}) * WorldForward;
        const uint32_t top = cone.AddVertex(out * TopRadius, out);
        cone.AddVertex(out * BottomRadius - WorldUp * Length, out, Vec2(0), Color(0));
        // Each step adds a top and a bottom vertex, so the previous pair sits at top - 2 and top -
        // 1. Step 1 has top = 2 and joins 0, 1, 3, 2. Step 0 has no pair before it, and step 20
        // repeats its place to close the tube.
        if (side) cone.AddQuad(top - 2, top - 1, top + 1, top);
    }
    return Mesh::Create(cone);
}

// The six cones share one mesh and one material, so a change to the haze shows on them together.
void BuildLightCones(HangarManager& manager, Object& room) {
    const MeshPtr shape = ConeOfLight();
    const MaterialPtr haze = Material::Create("glow", BlendMode::Additive);
    haze->SetColor("_TintColor", {Vec3(LampColor), 0.22f});
    for (float x : {-13.5f, 13.5f}) {
        for (float z : {-12.0f, 0.0f, 12.0f}) {
            Object& cone = room.AddChild("Light Cone", {x, LampHeight, z});
            cone.Layer = Layers::Floor;
            cone.Add<MeshRenderer>(shape, haze);
            // The glare sits at the cone's origin, which is the lamp's end of the beam.
            auto& glare = cone.Add<Billboard>();
            glare.Tint = {Vec3(LampColor), 0.6f};
            glare.Size = 2.5f;
            manager.LightCones.push_back(cone.GetTransform());
        }
    }
}

HangarFighter& BuildFighter(Object& parent, int index) {
    Object& stand = parent.AddChild("Fighter " + std::to_string(index));
    FighterModel model = BuildFighterModel(stand, index, ModelDetail::Full);
    AddLandingGear(model, index);
    // GearHeight runs from the model's origin down to the wheels, so lifting the stand by it puts
    // the wheels at y = 0.
    stand.GetTransform().SetLocalPosition({0, model.GearHeight, 0});

    auto& fighter = stand.Add<HangarFighter>();
    fighter.Dist = model.HangarDistance;
    fighter.PrimMissilesPos.assign(model.PrimMissilePos.begin(), model.PrimMissilePos.end());
    fighter.SecondMissilesPos.assign(model.SecMissilePos.begin(), model.SecMissilePos.end());
    stand.Add<FloorShadow>();
    // The fighters share one spot in the middle of the room, so whoever shows one must switch it
    // on and keep the others off.
    stand.SetActive(false);
    return fighter;
}

HangarCamera& BuildCamera(Object& root) {
    Object& rig = root.AddChild("Hangar Camera");
    auto& view = rig.Add<Camera>();
    view.Far = 200;
    view.Clear = Camera::ClearMode::Colour;
    view.Background = Rgb(0x0C1018);
    // The reflection holds just this layer. The floor, the pad and the light cones are on
    // Layers::Floor and so stay out of it.
    view.MirroredLayers = Layers::Mask(Layers::World);

    auto& camera = rig.Add<HangarCamera>();
    camera.Curve1 = Curve::Constant(1);
    camera.StaticSpeed = 0.02f;
    view.FieldOfView = camera.PromoFOV = 37;
    camera.PromoTarget = root.AddChild("Target", LookedAt).GetTransform();
    camera.PromoTransform = root.AddChild("Orbit").GetTransform();
    camera.PromoAngle = -0.75f;
    camera.PromoHeight = 1.9f, camera.PromoMinHeight = 0.3f, camera.PromoMaxHeight = 6;
    camera.PromoCamDist = camera.PromoCamInitDist = 11;
    camera.Orbit();
    return camera;
}

// The fastest sparks leave at 6.5 against a pull of 6, so they climb at most 6.5 * 6.5 / 12, about
// 3.5, and get there after 1.1 of their 1.3 seconds at the longest.
void AddFountain(Object& parent, Vec3 position) {
    auto& sparks = parent.AddChild("Fountain", position).Add<ParticleSystem>();
    sparks.Shape = ParticleShape::Spark;
    sparks.Rate = 70, sparks.Duration = 3.5f;
    sparks.Lifetime = {0.7f, 1.3f}, sparks.Size = {0.04f, 0.09f}, sparks.Speed = {4, 6.5f};
    sparks.Direction = WorldUp, sparks.ConeAngle = 9;
    sparks.Gravity = {0, -6, 0}, sparks.Stretch = 0.05f;
    sparks.StartColor = Rgb(0xFFC860);
    sparks.Additive = Curve::Constant(1);
}

/// The shot of a fighter just bought: a low sweep round the nose, between fountains of sparks.
Object& BuildCelebration(Object& root, HangarCamera& camera) {
    constexpr float Seconds = 7;
    Object& celebration = root.AddChild("Celebration");
    // The viewpoint hangs from the root and not from the celebration, so it stays active while the
    // celebration is off.
    Transform& shot = root.AddChild("Bought Shot").GetTransform();
    camera.BuyAnimationCamera = shot;
    // The pose refers to the Transform in the scene tree, not to a local, so that object must live
    // as long as the animator. The easing curve is held by copy.
    const auto sweep = [&shot, ease = Curve::EaseOut()](float t) {
        const float done = ease(t / Seconds);
        // Swings 102 degrees, from heading 70 to -32, and passes the nose at heading 0. Meanwhile
        // the camera rises from 0.4 to 1.5 and backs away from 7 to 10.5.
        shot.SetPosition(FromEuler({0, Lerp(70, -32, done), 0}) *
                         Vec3(0, Lerp(0.4f, 1.5f, done), Lerp(7, 10.5f, done)));
        shot.LookAt(LookedAt + WorldUp * 0.4f);
    };
    // Puts the viewpoint at its opening pose now, since the animator cannot do so before the
    // celebration is switched on.
    sweep(0);
    celebration.Add<Animator>().States = {{.Name = "Sweep", .Duration = Seconds, .Pose = sweep}};
    // Heading 180 is behind the tail, so the five fountains form an arc at the back, across from
    // the camera's sweep.
    for (float angle : {100.0f, 140.0f, 180.0f, 220.0f, 260.0f})
        AddFountain(celebration, FromEuler({0, angle, 0}) * Vec3(0, 0, 6.5f));
    celebration.SetActive(false);
    return celebration;
}

void BuildHangar() {
    Object& root = Object::Create("Hangar");
    auto& manager = root.Add<HangarManager>();
    root.AddChild("Icon Ad").Add<AD_IconManager>().InHangar = true;
    Object& room = root.AddChild("Room");
    BuildRoom(room);
    BuildLightCones(manager, room);
    // Fighters are pushed in order, so the place in the list equals the model's index.
    for (int index = 0; index < FighterCount; ++index) manager.Fighters.push_back(BuildFighter(root, index));
    manager.SampleMissile = HangarMissileTemplate();
    manager.PilotAnims = {BuildHangarPilot(room, {5.3f, 0, 2.1f}, -60, true),
                          BuildHangarPilot(room, {4.9f, 0, 2.9f}, 200, false)};
    manager.HangCamera = BuildCamera(root);
    // Reads HangCamera back from the manager, so the line above must come first.
    manager.objHangarAnimation = BuildCelebration(root, *manager.HangCamera);
    manager.TransSpecialPrize = root.AddChild("Special Prize", {4.2f, 2.1f, -0.5f}).GetTransform();
}

}  // namespace

void RegisterHangar() {
    Scenes::Register("Hangar", [] { return SceneRecipe{BuildHangar}; });
}
