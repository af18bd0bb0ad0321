/*
 * Builds a ground unit or ship from baked pieces: a hull, a turret on a joint and, for ships, a
 * ring of foam. Its damage is played by three objects that start switched off; switching one on
 * chars the paint, and "Dead" also moves the hull and turret as a wreck. Hull and turret share one
 * paint, so a stage darkens the whole unit.
 */
#include "scenes/models/GroundModel.h"

#include "platform/core/Animator.h"
#include "scenes/models/BakedModel.h"

namespace {

// Indexed by the value of GroundSkin, so the order must match that enum.
constexpr const char* Names[GroundSkinCount] = {"GunVehicle", "MissileLauncher", "RadarPost", "GunShip", "MissileShip"};
constexpr float SinkingSeconds = 10, SmoulderingSeconds = 10;
constexpr float LightDistance = 110;
constexpr float BelowTheMast = 0.5f;  // the share of a ship's height that stops rounds
constexpr float DishSecondsPerTurn = 5;
constexpr float BurningShade = 0.8f, DeadShade = 0.45f;

/// A ring round a hull's water line, from just under the plating out to open water.
MeshData FoamRing(Vec2 halfSize) {
    constexpr int Steps = 40;
    constexpr float Reach = 5.5f, Height = 0.2f;
    MeshData ring;
    for (uint32_t i = 0; i <= Steps; ++i) {
        const Vec2 round(std::sin(2 * Pi * i / Steps), std::cos(2 * Pi * i / Steps));
        // The stern is blunter than the bow.
        const float beam = std::copysign(std::pow(std::abs(round.x), round.y > 0 ? 1.1f : 0.35f), round.x);
        // The exponents shape the outline: at 45 degrees off the bow the ring has 0.68 of its full
        // beam, and at 45 degrees off the stern 0.89. The sign is put back by copysign, because a
        // negative number has no real power of this kind.
        const Vec3 inner(beam * halfSize.x * 0.82f, Height, round.y * halfSize.y * (round.y > 0 ? 0.86f : 0.97f));
        ring.AddVertex(inner, WorldUp, {0, 0});
        // The foam reaches 5.5 out at the sides, 6.6 ahead of the bow and 13.75 behind the stern,
        // like a wake. The second texture coordinate runs from 0 at the hull to 1 at the outer
        // edge.
        ring.AddVertex(inner + Vec3(round.x, 0, round.y * (round.y > 0 ? 1.2f : 2.5f)) * Reach, WorldUp, {0, 1});
        if (i > 0) ring.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    return ring;
}

/// An object, switched off, that chars the paint when it is switched on and then plays `pose`.
Object& AddStage(Object& parent, const char* name, MaterialPtr paint, TexturePtr burnt, float shade, float seconds = 1,
                 std::function<void(float)> pose = {}) {
    Object& stage = AddModelChild(parent, name);
    stage.SetActive(false);
    const auto scorch = [=] {
        // Paint never gets lighter: if "Damaged" with shade 1 is entered after "Burning", the 0.8
        // stays.
        const float darkest = std::min(shade, paint->GetColor("_Color").r);
        paint->SetTexture("_MainTex", burnt).SetColor("_Color", {Vec3(darkest), 1});
    };
    stage.Add<Animator>().States = {{.Name = name, .Duration = seconds, .Pose = std::move(pose), .Entered = scorch}};
    return stage;
}

/// The ship rolls over, lifts its bow and slides under.
void Sink(Transform& hull, float depth, float seconds) {
    // The list is complete after 7 of the 10 seconds, while the dive goes on to the end.
    const float t = Clamp01(seconds / SinkingSeconds), list = glm::smoothstep(0.0f, 0.7f, t);
    hull.SetLocalEuler({-16 * t * t - 3 * list, 0, 28 * list});
    // The cube holds the ship up at first: after 5 seconds it is down by 0.06 + 0.11 = 0.17 of the
    // depth, and the rest follows in the second half.
    hull.SetLocalPosition({0, -depth * (0.12f * t + 0.88f * t * t * t), 0});
}

/// The turret is thrown up and lands askew beside its seat; at the very end the wreck settles into the ground.
void Collapse(Transform& hull, Transform& turret, Vec3 seat, float depth, float seconds) {
    constexpr float FlightSeconds = 1.4f, SettlingSeconds = 1.5f, Throw = 7;
    const float t = Clamp01(seconds / FlightSeconds);
    // The last term is a parabola that is zero at both ends and adds 7 at mid-flight, after 0.7
    // seconds.
    turret.SetLocalPosition(Lerp(seat, {4.5f, 1.2f, seat.z - 1}, t) + WorldUp * (4 * Throw * t * (1 - t)));
    turret.SetLocalEuler(Vec3(15, 140, -425) * t);
    // Stays 0 until 8.5 seconds and reaches 1 at 10, so the wreck has gone under just as the stage
    // ends.
    const float gone = Clamp01((seconds - SmoulderingSeconds) / SettlingSeconds + 1);
    hull.SetLocalEuler(Vec3(2, 0, 4) * Clamp01(seconds * 4));
    hull.SetLocalPosition({0, -depth * gone * gone, 0});
}

void SpinDish(Transform& dish) {
    // A full turn ends where it began, so the state can follow itself without a jump.
    const auto turn = [&dish](float seconds) { dish.SetLocalEuler({0, 360 * seconds / DishSecondsPerTurn, 0}); };
    dish.GetObject().Add<Animator>().States = {
        {.Name = "Sweep", .Duration = DishSecondsPerTurn, .Pose = turn, .Next = "Sweep"}};
}

}  // namespace

GroundModel BuildGroundModel(Object& parent, GroundSkin skin) {
    const BakedModel& baked = BakedModel::Named(Names[static_cast<int>(skin)]);
    GroundModel model;
    model.IsShip = skin >= GroundSkin::GunShip;
    model.WreckSeconds = model.IsShip ? SinkingSeconds : SmoulderingSeconds;
    // The low corner's height is set to 0, so the box starts at the ground or water line and
    // leaves out what is below it.
    const Vec3 low = baked.Point("low") * Vec3(1, 0, 1), high = baked.Point("high"), seat = baked.Point("pivot");
    const Vec3 roof = high * Vec3(1, model.IsShip ? BelowTheMast : 1, 1);
    // For a ship from (-2, -1, -4) to (2, 6, 4) the roof is at 3, which gives a centre of (0, 1.5,
    // 0) and a size of (4, 3, 8).
    model.BoxCenter = (low + roof) / 2.0f;
    model.BoxSize = roof - low;
    for (const auto& fire : baked.All("fire")) model.FirePoints.push_back(fire.Position);

    model.Root = &AddModelChild(parent, "Unit");
    Object& hull = AddModelChild(*model.Root, "Hull");
    const MaterialPtr paint = baked.Paint();
    baked.LightenBeyond(LightDistance, baked.Show(hull, "body", paint), "body");
    model.Turret = &baked.ShowJointed(hull, "turret", seat, NoRotation, paint);
    // At this point the turret's tree holds one renderer, the near mesh, so the first is the right
    // one.
    baked.LightenBeyond(LightDistance, *model.Turret->GetObject().GetAllInTree<MeshRenderer>().front(), "turret");
    if (skin == GroundSkin::RadarPost) SpinDish(*model.Turret);
    if (model.IsShip) {
        model.Foam = Material::Create("foam", BlendMode::Alpha);
        // Hangs from the root and not from the hull, so the foam stays on the water while the ship
        // sinks.
        model.WaterLine = &AddModelChild(*model.Root, "Water Line");
        model.WaterLine->Add<MeshRenderer>(Mesh::Create(FoamRing({high.x, -low.z})), model.Foam);
    }

    // Runs long after this function has returned, so it copies what it needs from `model` and
    // refers directly just to the hull in the scene tree.
    const auto wreck = [&hull, turret = model.Turret, ship = model.IsShip, seat, height = high.y](float seconds) {
        // A radar's sweep would go on setting the dish's rotation and fight with the tumbling in
        // Collapse.
        if (auto* sweep = turret->GetObject().Get<Animator>()) sweep->SetEnabled(false);
        if (ship)
            Sink(hull.GetTransform(), 1.25f * height, seconds);
        else
            Collapse(hull.GetTransform(), *turret, seat, height, seconds);
    };
    const TexturePtr burnt = baked.PaintTexture("Burnt");
    model.Damaged = &AddStage(hull, "Damaged", paint, burnt, 1);
    model.Burning = &AddStage(hull, "Burning", paint, burnt, BurningShade);
    // Lasts as long as WreckSeconds, which matches the time over which Sink and Collapse run their
    // course.
    model.Dead = &AddStage(hull, "Dead", paint, burnt, DeadShade, model.WreckSeconds, wreck);
    return model;
}
