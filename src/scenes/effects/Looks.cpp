#include "scenes/effects/Looks.h"

#include "combat/effects/MuzzleFlashBot.h"
#include "combat/effects/MuzzleFlashPlayer.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/effects/Emitters.h"

namespace {

constexpr float FlameLength = 7;  ///< in nozzle radii, at a y scale of 1

/// A ring of a flame: how far along, how wide, and its light.
struct FlameRing {
    float Along, Radius;
    Color Tint;
};

void Lathe(MeshData& mesh, std::initializer_list<FlameRing> rings) {
    constexpr uint32_t Sides = 12;
    constexpr uint32_t Row = Sides + 1;
    const auto first = static_cast<uint32_t>(mesh.Vertices.size());
    for (const FlameRing& ring : rings)
        for (uint32_t side = 0; side < Row; ++side) {
            const float around = static_cast<float>(side) / Sides;
            const Vec3 outward{std::cos(2 * Pi * around), 0, std::sin(2 * Pi * around)};
            // The texture scrolls toward lower u, which must be aft.
            mesh.AddVertex(outward * ring.Radius + WorldUp * ring.Along * FlameLength, outward,
                           {-0.6f * ring.Along, around}, ring.Tint);
        }
    for (uint32_t ring = first; ring + Row < mesh.Vertices.size(); ring += Row)
        for (uint32_t at = ring; at < ring + Sides; ++at) mesh.AddQuad(at, at + Row, at + Row + 1, at + 1);
}

/// A sheath along +y around a core that is pinched into shock diamonds.
MeshPtr FlameMesh() {
    MeshData mesh;
    Lathe(mesh, {{0, 0.95f, Rgb(0xFFB070, 0.8f)},
                 {0.2f, 1, Rgb(0xFF9050, 0.55f)},
                 {0.55f, 0.7f, Rgb(0xC070C0, 0.3f)},
                 {1, 0.1f, Rgb(0x5060FF, 0)}});
    const Color bright = Rgb(0xFFF0D0), dim = Rgb(0xFFA060, 0.25f);
    Lathe(mesh, {{0, 0.75f, bright},
                 {0.12f, 0.3f, dim},
                 {0.22f, 0.55f, bright},
                 {0.33f, 0.22f, dim},
                 {0.43f, 0.42f, bright * 0.85f},
                 {0.54f, 0.15f, dim},
                 {0.63f, 0.28f, bright * 0.7f},
                 {0.8f, 0, Color(0)}});
    return Mesh::Create(std::move(mesh));
}

Object& GunSmoke(Object& object) {
    AddSmoke(object, 4, 0.9f, Color(Vec3(GreySmoke), 0.5f)).Bursts = {{0, 1}};
    return object;
}

}  // namespace

void AddTracer(Object& bullet, Tracer kind) {
    constexpr float StreakLength = 7;
    const Color tint = kind == Tracer::Own ? Rgb(0xFFC440) : Rgb(0xFF5028);
    // The streak lies ahead of the round, so that at the muzzle it does not poke out of the shooter's tail.
    Billboard& streak = AddGlow(bullet.AddChild("Streak", {0, 0, StreakLength / 2}), 0.4f, tint, 0.006f);
    streak.Shape = ParticleShape::Spark;
    streak.Length = StreakLength;
    streak.Additive = 0.3f;
    AddGlow(bullet.AddChild("Head", {0, 0, 0.8f * StreakLength}), 0.6f, tint, 0.012f);
}

void AddGunGas(Object& muzzle) {
    auto& gas = AddSmoke(muzzle, 1.6f, {0.35f, 0.5f}, Color(Vec3(GreySmoke), 0.22f), 0.3f);
    gas.Rate = 24;
    gas.InheritVelocity = 0.85f;
    gas.Speed = {1, 3};
    gas.Shading = 0.1f;
}

MuzzleFlashPlayer& AddGunPort(Object& port, const MaterialPtr& paint) {
    constexpr float HeatedSkin = 1.6f;  ///< how far from the port the flash lights the paint
    Object& flash = port.AddChild("Flash");
    // Unstretched, the star turns with the flash, which the gun spins for every round.
    AddGlow(flash, 1.5f, HotLight, 0.008f).Shape = ParticleShape::Flash;
    AddGlow(flash, 2.6f, Color(Vec3(WarmLight), 0.35f)).Additive = 0.9f;
    Billboard& tongue = AddGlow(flash.AddChild("Tongue", {0, 0, 1.1f}), 0.7f, HotLight);
    tongue.Shape = ParticleShape::Flame;
    tongue.Length = 2;
    tongue.Additive = 0.8f;

    Object& smoke = port.AddChild("Barrel Smoke");
    auto& curl = AddSmoke(smoke, 2.2f, {0.8f, 1.2f}, Color(Vec3(GreySmoke), 0.6f), 0.25f);
    curl.Rate = 20;
    curl.InheritVelocity = 0.8f;
    curl.Speed = {0.5f, 1.5f};
    curl.Direction = WorldUp;
    curl.ConeAngle = 40;

    auto& gun = port.Add<MuzzleFlashPlayer>();
    gun.FlashObject = flash;
    gun.SmokeObject = smoke;
    if (paint) {
        const Vec3 place = port.GetTransform().LocalPosition();
        paint->SetColor("_GunPort", Color(place, HeatedSkin));
        gun.GunMaterial = paint;
    }
    // Each round lights the skin around the port, which then cools to an ember and goes dark.
    gun.LightCurve = Curve::Linear({{0, 1}, {0.05f, 0.4f}, {0.3f, 0.12f}, {1.2f, 0}});
    return gun;
}

Object& AddBotMuzzleFlash(Object& muzzle, float size) {
    Object& flash = muzzle.AddChild("Muzzle Flash");
    flash.SetActive(false);
    AddGlow(flash, size, HotLight, 0.02f).Shape = ParticleShape::Flash;
    auto& timing = flash.Add<MuzzleFlashBot>();
    timing.FlashLifeTime = 0.05f;
    timing.SmokeObj = GunSmoke;
    return flash;
}

ParticleSystem& AddMissileSmoke(Object& tail) {
    // A ribbon keeps the line unbroken, so a few billows are enough to give it body.
    AddSmokeLine(tail, 4.5f, 3).Spacing = 4;
    auto& smoke = AddSmoke(tail, 8, {3, 4.5f}, Color(Vec3(PaleSmoke), 0.8f), 0.22f);
    // It hangs where it was laid and keeps spreading as it thins. Billows that grow cost fill, which the software
    // rasteriser feels when every missile of a late wave smokes at once, so they are laid further apart.
    smoke.SizeOverLife = Curve::Linear({{0, 0.22f}, {0.2f, 0.7f}, {1, 1.35f}});
    smoke.RateOverDistance = 0.28f;
    smoke.Speed = {0, 1.2f};
    smoke.Shading = 0.12f;
    smoke.MaxParticles = 110;
    return smoke;
}

ParticleSystem& AddMissileFlame(Object& tail) {
    AddGlow(tail, 3, HotLight, 0.03f);
    auto& flame = AddTorch(tail, 0.9f, {0.07f, 0.12f});
    flame.WorldSpace = false;
    flame.Rate = 70;
    flame.Direction = -WorldForward;
    flame.ConeAngle = 3;
    flame.Speed = {20, 28};
    flame.Stretch = 0.035f;
    return flame;
}

MaterialPtr AfterburnerMaterial() {
    static std::weak_ptr<Material> shared;
    if (!shared.expired()) return shared.lock();
    const MaterialPtr material = Material::Create("glow", BlendMode::Additive);
    shared = material;
    material->SetTexture("_MainTex", "pictures/flame_streaks.png");
    material->TwoSided = true;
    material->SetFloat("_Softness", 0.6f);
    return material;
}

Transform& AddAfterburner(Object& nozzle, float radius, const MaterialPtr& material) {
    // From straight behind a flame's skin is edge on, and the glow is what shows.
    AddGlow(nozzle.AddChild("Glow", {0, 0, -radius}), 4 * radius, Color(Vec3(WarmLight), 0.55f)).Additive = 0.85f;

    static std::weak_ptr<Mesh> shared;
    const MeshPtr mesh = shared.expired() ? FlameMesh() : shared.lock();
    shared = mesh;
    Object& axis = nozzle.AddChild("Flame Axis");
    axis.GetTransform().SetLocalEuler({-90, 0, 0});
    axis.GetTransform().SetLocalScale(Vec3(radius));
    return axis.AddChild("Flame").Add<MeshRenderer>(mesh, material).GetTransform();
}

void AddEngineGlow(Object& nozzle, float radius) {
    AddGlow(nozzle.AddChild("Glow", {0, 0, -radius}), 4.5f * radius, WarmLight, 0.007f);
    Billboard& tongue = AddGlow(nozzle.AddChild("Flame", {0, 0, -2.5f * radius}), 2 * radius, HotLight);
    tongue.Length = 4 * radius;
}

Trail& AddWingTrail(Object& wingTip) {
    auto& trail = wingTip.Add<Trail>();
    trail.Lifetime = 0.7f;
    trail.Width = 0.16f;
    trail.Spacing = 0.6f;
    trail.WidthOverLife = Curve::Linear({{0, 0.4f}, {1, 1}});
    trail.ColorOverLife = {{0, {1, 1, 1, 0}}, {0.08f, {1, 1, 1, 0.5f}}, {1, {1, 1, 1, 0}}};
    return trail;
}

Trail& AddContrail(Object& tail) {
    auto& trail = tail.Add<Trail>();
    trail.Lifetime = 3.5f;
    trail.Width = 1.5f;
    trail.Spacing = 2.5f;
    trail.WidthOverLife = Curve::Linear({{0, 0.3f}, {1, 1}});
    trail.ColorOverLife = {{0.03f, {1, 1, 1, 0}}, {0.12f, {1, 1, 1, 0.42f}}, {1, {1, 1, 1, 0}}};
    return trail;
}

ParticleSystem& AddShockVapour(Object& wing) {
    auto& vapour = wing.Add<ParticleSystem>();
    vapour.Shape = ParticleShape::Smoke;
    vapour.WorldSpace = false;
    vapour.MaxParticles = 14;
    vapour.Radius = 0.35f;
    vapour.Size = {1.3f, 1.9f};
    vapour.Lifetime = {0.2f, 0.3f};
    vapour.Direction = -WorldForward;
    vapour.ConeAngle = 8;
    vapour.Speed = {5, 8};
    vapour.SizeOverLife = Curve::Linear({{0, 0.5f}, {1, 1.2f}});
    vapour.ColorOverLife = {{0, {1, 1, 1, 0}}, {0.25f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}};
    vapour.Additive = Curve::Constant(0.4f);
    return vapour;
}

void AddDamageSmoke(Object& engine) {
    auto& smoke = AddSmoke(engine, 2, {0.5f, 0.7f}, Color(Vec3(Soot), 0.55f));
    smoke.Rate = 30;
    smoke.Speed = {0, 1.5f};
}

void AddDamageFire(Object& engine) {
    auto& fire = AddTorch(engine, 1.2f, {0.2f, 0.32f});
    fire.Rate = 45;
    fire.Radius = 0.2f;
    fire.InheritVelocity = 0.45f;
    auto& embers = AddSparks(engine, 0.1f, {2, 5}, {0.3f, 0.5f});
    embers.Rate = 14;
    embers.Stretch = 0.03f;
}

void AddBlaze(Object& place, Blaze blaze, float seconds) {
    const auto rise = [&](ParticleSystem& particles, float rate, Spread speed) {
        particles.Rate = rate;
        particles.Duration = seconds;
        particles.Direction = WorldUp;
        particles.ConeAngle = 18;
        particles.Speed = speed;
    };
    const bool wrecked = blaze == Blaze::Wrecked, alight = blaze != Blaze::Smouldering;
    auto& smoke = AddSmoke(place, wrecked ? 15 : 10, {3, 4}, alight ? Soot : Color(Vec3(GreySmoke), 0.7f), 0.25f);
    rise(smoke, 4.5f, {5, 8});
    smoke.Gravity = {2.5f, wrecked ? 10 : 7, 0};
    if (alight) rise(AddFire(place, wrecked ? 6.5f : 4, {0.6f, 1}), 11, {3, 6.5f});
}
