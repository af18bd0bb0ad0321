/*
 * Builds eight combat effects, each by a function that fills an object with emitters, lights and
 * sound and returns its sample component. BuildSpecialEffects stores the functions themselves, not
 * finished objects, so the random choices are drawn anew whenever one is run. The five explosions
 * describe themselves with a Blast, from which AddBlast derives most sizes, speeds and times; the
 * other three set up their emitters directly. All of them go through AddSample, which leaves the
 * object inactive.
 */
#include "scenes/effects/EffectTemplates.h"

#include "combat/effects/Decoration.h"
#include "combat/effects/DisableLater.h"
#include "combat/effects/ExplosionEffect.h"
#include "combat/effects/ImpactEffect.h"
#include "combat/effects/PoliceCarLightAnimation.h"
#include "combat/effects/SpecialEffects.h"
#include "platform/audio/AudioSource.h"
#include "scenes/effects/Emitters.h"

namespace {

// The explosions fill this with designated initialisers, which must follow the order of the
// fields.
struct Blast {
    float Width;    ///< of the fireball
    float Seconds;  ///< for which it burns
    int Flames, Billows, Sparks, Scraps;
    int Streamers = 0;      ///< burning pieces that trail smoke
    float Grain = 1;        ///< scales the particles; near the camera large ones would be too costly to draw
    bool Grounded = false;  ///< everything goes upward
};

// The sound's outer distance is ten times the inner one: 50 for the turret spark gives 500. Call
// this after adding the emitters, since it ends by switching the object off.
SpecialEffectSample& AddSample(Object& object, const char* name, std::vector<AudioClip> clips, float heardFully) {
    constexpr float HeardUpTo = 10;
    object.Name = name;
    object.Add<AudioSource>().Spatial(heardFully, HeardUpTo * heardFully);
    auto& sample = object.Add<SpecialEffectSample>();
    sample.Clips = std::move(clips);
    object.SetActive(false);
    return sample;
}

void AddGlare(Object& object, const Blast& blast) {
    auto& light = object.Add<Light>();
    light.Tint = WarmLight;
    light.Range = 2.5f * blast.Width;
    auto& fading = object.Add<PoliceCarLightAnimation>();
    fading.Curve = Curve::Linear({{0, 1}, {0.3f, 0.4f}, {1, 0}});
    fading.PhaseDiff = Time::Now();
    // The curve's keys are shares of the burn: with 0.9 seconds the key at 0.3 falls at 0.27 s.
    // The light reaches zero as DisableLater's time runs out.
    fading.SpeedMltplyr = 1 / blast.Seconds;
    fading.AmountMltplyr = 3;
    object.Add<DisableLater>().LifeTime = blast.Seconds;
}

void AddStreamer(Object& object, const Blast& blast) {
    Vec3 heading = DecorationRandom.InCube();
    // In the air this tilts the throw upward: a y of -0.5 becomes 0, so only pieces below that
    // still start downward. On the ground a y of 1 keeps every piece out of the earth.
    heading.y = blast.Grounded ? 1 : heading.y * 0.6f + 0.3f;
    const float speed = blast.Width * DecorationRandom.Real(1.4f, 2.1f), burns = DecorationRandom.Real(1, 1.7f);
    object.Add<Tossed>(Normalized(heading) * speed, 1.1f, 11.0f);

    auto& smoke = AddSmoke(object, 0.17f * blast.Width, {1.2f, 2}, Color(Vec3(Soot), 0.7f), 0.4f);
    // Dividing by the width gives 24 puffs for each blast width flown, whatever the size: 0.96 per
    // unit at a width of 25, 0.67 at 36.
    smoke.RateOverDistance = 24 / blast.Width;
    auto& flame = AddFire(object, 0.11f * blast.Width, 0.28f);
    flame.Rate = 42;
    smoke.Duration = flame.Duration = burns;
}

void AddBlast(Object& object, const Blast& blast) {
    // Only the glow, fire, smoke and spark sizes use `grain`; distances and speeds keep the full
    // width. The player's explosion has 8.5 * 0.55 = 4.7, so its flames are at most 2.9 wide
    // instead of 5.3.
    const float width = blast.Width, grain = width * blast.Grain, seconds = blast.Seconds;
    const auto throwOut = [&](ParticleSystem& particles, std::vector<ParticleSystem::Burst> bursts) {
        particles.Bursts = std::move(bursts);
        particles.WorldSpace = false;
        particles.Direction = WorldUp;
        particles.ConeAngle = blast.Grounded ? 75 : 180;
    };
    AddFlash(object, ParticleShape::Glow, 2.2f * grain, 0.45f, WarmLight);
    AddFlash(object, ParticleShape::Flash, 1.3f * width, 0.1f, HotLight);
    // The shock ring is tied to the streamers, so a blast without them has none.
    if (blast.Streamers > 0) AddFlash(object, ParticleShape::Ring, 2 * width, 0.3f, Rgb(0xFFE0B8, 0.3f));
    AddGlare(object.AddChild("Glare"), blast);

    auto& fire = AddFire(object, 0.62f * grain, {0.6f * seconds, seconds});
    // Two thirds burst at once and the rest a little later. Subtracting the integer third keeps
    // the total exact: 14 flames become 10 and 4.
    throwOut(fire, {{0, blast.Flames - blast.Flames / 3}, {0.14f * seconds, blast.Flames / 3}});
    fire.Radius = 0.1f * width;
    // Under drag a particle covers about speed / drag, so multiplying the speed by the drag sets
    // the reach directly: at a width of 25 the flames get 2 to 9 units out, however long they
    // burn. Drag must be set before Speed reads it.
    fire.Drag = 4.5f / seconds;
    fire.Speed = {0.08f * width * fire.Drag, 0.36f * width * fire.Drag};
    fire.Gravity = {0, 0.25f * width, 0};

    auto& smoke = AddSmoke(object, 0.75f * grain, {2.2f * seconds, 3.6f * seconds}, Soot, 0.5f);
    // The smoke waits until the fire is under way: at 1.3 seconds the bursts come at 0.46 and 0.72
    // s. An odd count puts the extra billow in the second, 5 becoming 2 and 3.
    throwOut(smoke, {{0.35f * seconds, blast.Billows / 2}, {0.55f * seconds, blast.Billows - blast.Billows / 2}});
    smoke.Radius = 0.33f * width;
    smoke.Speed = {0.05f * width, 0.25f * width};
    // Only y is replaced, so the sideways drift from AddSmoke stays.
    smoke.Gravity.y = (blast.Grounded ? 0.2f : 0.06f) * width;

    // Thin and short, or near the camera they are bars across the picture.
    auto& sparks = AddSparks(object, 0.022f * grain, {1.2f * width, 3.2f * width}, {0.4f * seconds, 1.1f * seconds});
    throwOut(sparks, {{0, blast.Sparks}});
    sparks.Stretch = 0.05f;

    auto& scraps = object.Add<ParticleSystem>();
    throwOut(scraps, {{0, blast.Scraps}});
    scraps.Shape = ParticleShape::Debris;
    scraps.Size = {0.012f * width, 0.032f * width};
    scraps.Speed = {0.6f * width, 1.5f * width};
    scraps.Lifetime = {1.4f * seconds, 2.2f * seconds};
    scraps.Spin = {-500, 500};
    scraps.Drag = 1;
    // The fall does not scale with the width, so scraps of a large blast drop no faster than those
    // of a small one.
    scraps.Gravity = {0, -12, 0};
    // Charred metal, darker than the smoke that it flies through.
    const Color charred = Rgb(0x2A2624);
    scraps.ColorOverLife = {{0, WarmLight}, {0.12f, charred}, {0.8f, charred}, {1, Color(Vec3(charred), 0)}};

    for (int i = 0; i < blast.Streamers; ++i) AddStreamer(object.AddChild("Streamer"), blast);
}

/// A head of fire that climbs at a steady speed, `after` seconds into the blast, leaning `lean` degrees off the
/// vertical. Its flames are burnt out to soot before it is removed.
void AddFireHead(Object& object, float after, float lean) {
    constexpr float Climb = 26, Burns = 0.55f;
    const Spread Flames{0.5f, 0.8f};
    Object& head = object.AddChild("Fire Head");
    // Pitching by -90 turns forward to straight up, and `lean` takes it off the vertical. The
    // random yaw picks the side it leans to.
    head.GetTransform().SetLocalEuler({lean - 90, DecorationRandom.Real(0, 360), 0});
    auto& rise = head.Add<ExplosionEffect>();
    rise.Speed = Climb;
    // Covers the delay, the burning and the longest flame, plus a margin: 0.33 + 0.55 + 0.8 + 0.1
    // = 1.78 s. Removed sooner, the last flames would vanish before they are soot.
    rise.LifeTime = after + Burns + Flames.High + 0.1f;

    auto& fire = AddFire(head, 15, Flames);
    fire.Delay = after;
    fire.Duration = Burns;
    // At the steady climb this makes 26 * 1.1, about 29 flames a second, or some 16 in all.
    fire.RateOverDistance = 1.1f;
    fire.Radius = 2;
    fire.InheritVelocity = 0.3f;
    auto& core = AddFire(head, 22, {0.35f, 0.5f});
    core.Bursts = {{after, 3}};
    // The core travels with the head, while the flames above are left behind as a column.
    core.WorldSpace = false;
}

SpecialEffectSample& TurretSpark(Object& object) {
    // The hit lights the skin around it for an instant.
    Object& glint = object.AddChild("Glint");
    auto& light = glint.Add<Light>();
    light.Tint = HotLight;
    light.Range = 14;
    light.Intensity = 2.5f;
    // The light has a child of its own, so its 0.08 s do not cut short the sparks and smoke.
    glint.Add<ImpactEffect>().LifeTime = 0.08f;
    AddFlash(object, ParticleShape::Flash, 8, 0.12f, HotLight);
    AddFire(object, 3.2f, 0.3f).Bursts = {{0, 1}};
    AddSparks(object, 0.6f, {14, 36}, {0.2f, 0.45f}).Bursts = {{0, 6}};
    AddSmoke(object, 3, 0.8f, Color(Vec3(GreySmoke), 0.6f)).Bursts = {{0, 1}};
    return AddSample(object, "Turret Spark", {"hit_metal_1", "hit_metal_2", "hit_metal_3"}, 50);
}

/// The trail of a falling wreck. It stops in time for the last of it to thin out before the wreck is removed.
SpecialEffectSample& SmokeBlack(Object& object) {
    auto& smoke = AddSmoke(object, 9, {2.6f, 3.6f}, Soot);
    smoke.Rate = 5;
    smoke.RateOverDistance = 0.4f;
    smoke.Speed = {0, 1.5f};
    // At the longest life the timed rate keeps 5 * 3.6 = 18 billows alive, which leaves 52 for
    // those laid by distance.
    smoke.MaxParticles = 70;
    auto& fire = AddFire(object, 4.5f, {0.35f, 0.6f});
    fire.Rate = 24;
    fire.Radius = 1;
    fire.InheritVelocity = 0.35f;
    // The last billow is gone by 6.3 + 3.6 = 9.9 s; lengthening either number delays that.
    smoke.Duration = fire.Duration = 6.3f;

    auto& sample = AddSample(object, "Black Smoke", {"fire"}, 20);
    // Must follow AddSample, which adds the audio source.
    object.Get<AudioSource>()->Loop = true;
    return sample;
}

SpecialEffectSample& ExplosionSmall(Object& object) {
    AddBlast(object, {.Width = 15, .Seconds = 0.9f, .Flames = 8, .Billows = 5, .Sparks = 14, .Scraps = 5});
    return AddSample(object, "Small Explosion", {"explosion_small_1", "explosion_small_2"}, 60);
}

SpecialEffectSample& ExplosionBig(Object& object) {
    AddBlast(object,
             {.Width = 25, .Seconds = 1.3f, .Flames = 14, .Billows = 8, .Sparks = 24, .Scraps = 12, .Streamers = 4});
    return AddSample(object, "Big Explosion", {"explosion_big_1", "explosion_big_2"}, 80);
}

SpecialEffectSample& ExplosionHuge(Object& object) {
    // The blast sits on a child 4 units up, while the fire heads below start from the effect's own
    // origin.
    AddBlast(object.AddChild("Blast", {0, 4, 0}), {.Width = 36,
                                                   .Seconds = 1.7f,
                                                   .Flames = 15,
                                                   .Billows = 8,
                                                   .Sparks = 28,
                                                   .Scraps = 14,
                                                   .Streamers = 5,
                                                   .Grounded = true});
    // The magazine follows, and lifts heads of fire out of the first ball.
    AddFireHead(object, 0.33f, 0);
    AddFireHead(object, 0.7f, DecorationRandom.Real(14, 24));
    return AddSample(object, "Huge Explosion", {"explosion_huge"}, 100);
}

/// Small and brief, because the camera flies through it and the player must see the way on.
SpecialEffectSample& ExplosionSmallPlayer(Object& object) {
    AddBlast(object,
             {.Width = 6, .Seconds = 0.55f, .Flames = 10, .Billows = 2, .Sparks = 26, .Scraps = 8, .Grain = 0.65f});
    return AddSample(object, "Player Hit", {"explosion_player_hit"}, 60);
}

SpecialEffectSample& ExplosionBigPlayer(Object& object) {
    AddBlast(object, {.Width = 8.5f,
                      .Seconds = 1.8f,
                      .Flames = 21,
                      .Billows = 9,
                      .Sparks = 36,
                      .Scraps = 20,
                      .Streamers = 5,
                      .Grain = 0.55f});
    return AddSample(object, "Player Explosion", {"explosion_player_death"}, 100);
}

/// A pair of decoys that fall away to either side. The effect itself keeps pace with the fighter.
SpecialEffectSample& Flare(Object& object) {
    constexpr float BurnSeconds = 2.2f;
    for (const float side : {-1.0f, 1.0f}) {
        Object& decoy = object.AddChild("Decoy", {side * 0.6f, -0.5f, 0});
        // Tossed moves within the parent's space, so the decoys fall away from the effect even
        // while it keeps pace. Their sinking levels off near 5 / 0.8 = 6.25 units a second.
        decoy.Add<Tossed>(Vec3(side * 9, 1, 0) + DecorationRandom.InCube() * 3.0f, 0.8f, 5.0f);
        auto& smoke = AddSmoke(decoy, 3, {1, 1.6f}, Color(Vec3(PaleSmoke), 0.5f), 0.3f);
        smoke.Shading = 0.1f;
        smoke.Rate = 12;
        smoke.Duration = BurnSeconds;

        Trail& line = AddSmokeLine(decoy, 1.5f, 1.3f);
        line.Spacing = 0.8f;

        Object& light = decoy.AddChild("Light");
        AddGlow(light, 3.2f, WarmLight, 0.03f);
        AddGlow(light, 1.7f, HotLight, 0.016f).Shape = ParticleShape::Flash;
        // Smoke, line and light all end at BurnSeconds. The line only stops emitting, so what is
        // already laid thins out over its 1.3 s instead of vanishing. Both captured objects belong
        // to this decoy.
        line.CallLater(BurnSeconds, [&line, &light] {
            line.Emitting = false;
            light.SetActive(false);
        });
    }
    return AddSample(object, "Flare", {"flare"}, 30);
}

}  // namespace

void BuildSpecialEffects(Object& object) {
    auto& effects = object.Add<SpecialEffects>();
    effects.TurretSpark = TurretSpark;
    effects.SmokeBlack = SmokeBlack;
    effects.ExplosionSmall = ExplosionSmall;
    effects.ExplosionBig = ExplosionBig;
    effects.ExplosionHuge = ExplosionHuge;
    effects.ExplosionSmallPlayer = ExplosionSmallPlayer;
    effects.ExplosionBigPlayer = ExplosionBigPlayer;
    effects.Flare = Flare;
}
