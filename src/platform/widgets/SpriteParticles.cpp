/*
 * Draws a burst or a steady stream of sprites without storing any particle. Each paint draws every
 * particle's traits again from a new generator, then works out its place and fade from the time
 * since the widget was enabled.
 */
#include "platform/widgets/SpriteParticles.h"

#include "platform/core/Random.h"
#include "platform/widgets/Painter.h"

namespace {

/// The part of its life in which a particle fades in.
constexpr float Onset = 0.08f;

}  // namespace

void SpriteParticles::OnEnable() {
    Widget::OnEnable();
    startTime_ = Time::Now();
}

void SpriteParticles::Paint(Painter& painter) {
    const AtlasRegion& region = Atlas::Sprite(SpriteName, Diameter.y * painter.PixelsPerUnit());
    painter.Additive = Additive;
    Rng rng;
    const auto draw = [&rng](Vec2 range) { return rng.Real(range.x, range.y); };
    for (int i = 0; i < Count; ++i) {
        // The order and number of draws must be the same in each frame, or particles would swap
        // traits. That is why all of them come before the test that skips a dead particle.
        const float lifetime = draw(Lifetime), speed = draw(Speed), radius = draw(Diameter) / 2;
        const float angle = draw(Direction) * DegToRad, headStart = rng.Real() * lifetime;
        const Vec2 birthplace = Box().At({rng.Real(), rng.Real()});

        const float elapsed = Time::Now() - startTime_;
        const float age = Loops ? Repeat(elapsed + headStart, lifetime) : elapsed;
        if (age >= lifetime) continue;
        // The distance under a speed that decays exponentially: at speed 600 and drag 3 it
        // approaches 200. Without drag the formula would divide by zero.
        const float travelled = speed * (Drag > 0 ? (1 - std::exp(-Drag * age)) / Drag : age);
        const Vec2 center = birthplace + Vec2(std::cos(angle), std::sin(angle)) * Stretch * travelled -
                            Vec2(0, Gravity * age * age / 2);
        // Fades in over the onset, then out along a parabola: halfway through its life the factor
        // is 0.75.
        const float spent = age / lifetime, alpha = Clamp01(spent / Onset) * (1 - spent * spent);
        painter.Quad(region, {center - radius, center + radius}, {Vec3(Tint), Tint.a * alpha});
    }
}
