/*
 * Adds one configured component per call and returns it by reference, so that a caller can
 * override any default and then choose rate, bursts and duration. AddFlash is the exception and
 * sets its own single burst. Tossed is the moving part: it carries a whole object, with whatever
 * emitters hang on it, along a damped fall.
 */
#include "scenes/effects/Emitters.h"

ParticleSystem& AddFire(Object& object, float size, Spread lifetime) {
    auto& fire = object.Add<ParticleSystem>();
    fire.Shape = ParticleShape::Fire;
    fire.Size = {0.7f * size, size};
    fire.Lifetime = lifetime;
    fire.Spin = {-50, 50};
    // The curve ends at 1, so `size` is the final width: a flame of 10 is born at 3.5.
    fire.SizeOverLife = Curve::Linear({{0, 0.35f}, {0.15f, 0.75f}, {1, 1}});
    fire.ColorOverLife = {{0, Rgb(0xFFFAE8)},           {0.25f, Rgb(0xFFE490)},       {0.5f, Rgb(0xFFAA3C)},
                          {0.7f, Rgb(0xC8601C, 0.85f)}, {0.86f, Rgb(0x4A3430, 0.5f)}, {1, Color(Vec3(Soot), 0)}};
    // Mostly covering: fire that only adds light turns white against a bright sky.
    fire.Additive = Curve::Linear({{0, 0.4f}, {0.45f, 0.22f}, {0.75f, 0}});
    return fire;
}

ParticleSystem& AddTorch(Object& object, float size, Spread lifetime) {
    auto& torch = AddFire(object, size, lifetime);
    // Replaces only growth, colour and blending; shape, size spread and spin still come from
    // AddFire, so changes there reach torches too.
    torch.SizeOverLife = Curve::Linear({{0, 0.6f}, {0.3f, 1}, {1, 0.5f}});
    torch.ColorOverLife = {{0, White}, {0.4f, Rgb(0xFFD880, 0.8f)}, {1, Color(Vec3(WarmLight), 0)}};
    torch.Additive = Curve::Constant(0.5f);
    return torch;
}

ParticleSystem& AddSmoke(Object& object, float size, Spread lifetime, Color tint, float startShare) {
    auto& smoke = object.Add<ParticleSystem>();
    smoke.Shape = ParticleShape::Smoke;
    smoke.Size = {0.7f * size, size};
    smoke.Lifetime = lifetime;
    smoke.StartColor = tint;
    smoke.Shading = 0.35f;
    // The billows are lit from above, so they stay roughly upright.
    smoke.Angle = {-40, 40};
    smoke.Spin = {-12, 12};
    smoke.Drag = 1.2f;
    smoke.Gravity = {0.3f, 0.8f, 0};
    // Six tenths of the growth happen in the first three tenths of life: a start of 0.35 reaches
    // 0.74 there.
    smoke.SizeOverLife = Curve::Linear({{0, startShare}, {0.3f, Lerp(startShare, 1, 0.6f)}, {1, 1}});
    // The keys are all white and vary only in alpha, which leaves the hue to StartColor. Starting
    // from zero keeps new billows from popping into view.
    smoke.ColorOverLife = {{0, {1, 1, 1, 0}}, {0.05f, White}, {0.45f, {1, 1, 1, 0.65f}}, {1, {1, 1, 1, 0}}};
    return smoke;
}

Trail& AddSmokeLine(Object& object, float width, float lifetime) {
    auto& line = object.Add<Trail>();
    line.Lifetime = lifetime;
    line.Width = width;
    line.Tint = PaleSmoke;
    line.WidthOverLife = Curve::Linear({{0, 0.14f}, {0.12f, 0.5f}, {1, 1}});
    line.ColorOverLife = {{0, HotLight}, {0.04f, {1, 1, 1, 0.85f}}, {0.35f, {1, 1, 1, 0.35f}}, {1, {1, 1, 1, 0}}};
    return line;
}

ParticleSystem& AddSparks(Object& object, float width, Spread speed, Spread lifetime) {
    auto& sparks = object.Add<ParticleSystem>();
    sparks.Shape = ParticleShape::Spark;
    sparks.Size = {0.6f * width, width};
    sparks.Speed = speed;
    sparks.Lifetime = lifetime;
    sparks.Stretch = 0.09f;
    sparks.Drag = 2;
    sparks.Gravity = {0, -9, 0};
    sparks.ColorOverLife = {{0, Rgb(0xFFF8E0)}, {0.3f, Rgb(0xFFC850)}, {0.7f, Rgb(0xFF7018)}, {1, Rgb(0xC03008, 0)}};
    sparks.Additive = Curve::Constant(0.2f);
    return sparks;
}

ParticleSystem& AddFlash(Object& object, ParticleShape shape, float size, float lifetime, Color tint) {
    auto& flash = object.Add<ParticleSystem>();
    flash.Shape = shape;
    flash.Bursts = {{0, 1}};
    flash.WorldSpace = false;
    flash.Size = size;
    flash.Lifetime = lifetime;
    flash.StartColor = tint;
    // A ring starts at a tenth of its size so that it sweeps outward; the other shapes start
    // large.
    flash.SizeOverLife = Curve::Linear({{0, shape == ParticleShape::Ring ? 0.1f : 0.6f}, {0.4f, 0.75f}, {1, 1}});
    flash.Additive = Curve::Constant(0.45f);
    return flash;
}

Billboard& AddGlow(Object& object, float size, Color tint, float minScreenSize) {
    // A billboard has no lifetime here, so it stays until its object is switched off, as the flare
    // does with its light.
    auto& glow = object.Add<Billboard>();
    glow.Size = size;
    glow.Tint = tint;
    glow.Additive = 0.6f;
    glow.MinScreenSize = minScreenSize;
    return glow;
}

void Tossed::OnStep() {
    // Velocity is updated before the position uses it. The fall levels off at gravity / drag, 11 /
    // 1.1 = 10 for a streamer. Drag times the step must stay below 1, or the damping would reverse
    // the motion.
    velocity_ -= (velocity_ * drag_ + WorldUp * gravity_) * Time::Delta();
    // The position is local, so a turned parent also turns the direction of the fall.
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + velocity_ * Time::Delta());
}
