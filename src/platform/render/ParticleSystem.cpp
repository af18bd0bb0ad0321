/*
 * Creates particles over time and works out how they look from their age alone. Once per frame
 * OnAfterMotion drops the expired ones, fires due bursts and spreads the steady births along the
 * object's path. Spawn fixes a particle's random traits at birth, and Collect later derives
 * position, size and colour without changing anything stored. The place and age kept from the
 * previous frame link one update to the next.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/render/Graphics.h"

namespace {

/// An object that moves further in one frame has been put elsewhere, and leaves no particles on the way.
constexpr float LongestMove = 60;
// Below this the drag formulas in Collect would divide by almost zero, so the drag-free ones are
// used.
constexpr float LeastDrag = 1e-3f;

/// A direction within `degrees` of +z, evenly over that cap of the sphere.
Vec3 InCone(Rng& rng, float degrees) {
    // Equal steps in z cover equal areas of a sphere, so an even z gives even directions. At 180
    // degrees z runs from -1 to 1, the whole sphere.
    const float z = rng.Real(std::cos(degrees * DegToRad), 1), around = rng.Real(0, 2 * Pi);
    // Rounding could take the difference just below zero, and its root would be NaN.
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(around), across * std::sin(around), z};
}

}  // namespace

void ParticleSystem::OnEnable() {
    // Shared by all systems, so each enabling gets another seed and systems alike in settings
    // still differ.
    static uint64_t seed = 0;
    Roster::OnEnable();
    rng_ = Rng(Rng(++seed).Next());
    particles_.clear();
    fresh_ = true;
    age_ = owed_ = 0;
    velocity_ = Vec3(0);
}

void ParticleSystem::OnAfterMotion() {
    if (!Graphics::Available) return;
    const float now = Time::Now(), delta = fresh_ ? 0 : Time::Delta(), before = age_;
    age_ += delta;
    // Done before any births, so the expired ones free their room under MaxParticles.
    std::erase_if(particles_, [now](const Particle& particle) { return now - particle.Born >= particle.Lifetime; });

    const Vec3 place = GetTransform().DrawnPosition();
    // After a jump the path has no length: it yields no births by distance and no inherited speed.
    if (fresh_ || Distance(place, lastPlace_) > LongestMove) lastPlace_ = place;
    // With no time passed the previous velocity stays, which also avoids dividing by zero.
    if (delta > 0) velocity_ = (place - lastPlace_) / delta;

    // The window excludes its start and includes its end, so a burst fires once. The first frame
    // has no length, and fresh_ lets bursts at time 0 through.
    for (const Burst& burst : Bursts)
        if ((fresh_ || burst.Time > before) && burst.Time <= age_) Emit(burst.Count);

    const bool flowing = age_ > Delay && (Duration <= 0 || before < Delay + Duration);
    const float gained = flowing ? Rate * delta + RateOverDistance * Distance(place, lastPlace_) : 0;
    if (gained > 0) {
        // Births are spread along the frame's path and time, so a fast emitter leaves an even trail.
        const Quat facing = GetTransform().DrawnRotation();
        // The fraction left over carries to the next frame. Owing 0.5 and gaining 2 makes births
        // at 0.75 and 0.25 of the way back, with 0.5 still owed. The cap bounds the loop after a
        // long frame.
        for (owed_ = std::min(owed_ + gained, static_cast<float>(MaxParticles)); owed_ >= 1;) {
            const float back = --owed_ / gained;
            Spawn(Lerp(place, lastPlace_, back), facing, now - back * delta);
        }
    }
    // Moved only now, since the births above interpolate from the old place.
    lastPlace_ = place;
    fresh_ = false;
}

void ParticleSystem::Emit(int count) {
    if (!Graphics::Available) return;
    const Vec3 place = GetTransform().DrawnPosition();
    const Quat facing = GetTransform().DrawnRotation();
    for (int i = 0; i < count; ++i) Spawn(place, facing, Time::Now());
}

void ParticleSystem::Spawn(Vec3 place, Quat facing, float born) {
    if (std::ssize(particles_) >= MaxParticles) return;
    // The cube root spreads births evenly through the ball's volume: a draw of 0.125 gives half
    // the radius, which encloses an eighth of it.
    const Vec3 offset = Radius > 0 ? InCone(rng_, 180) * Radius * std::cbrt(rng_.Real()) : Vec3(0);
    const Vec3 velocity = LookRotation(Direction) * InCone(rng_, ConeAngle) * Draw(Speed);
    const float shade = 1 - rng_.Real(0, Shading);
    // World-space particles take the object's place, facing and motion at birth. Others stay in
    // its space, and Collect applies the current matrix.
    particles_.push_back({.Origin = WorldSpace ? place + offset : offset,
                          .Velocity = WorldSpace ? facing * velocity + velocity_ * InheritVelocity : velocity,
                          .Born = born,
                          .Lifetime = Draw(Lifetime),
                          .Size = Draw(Size),
                          .Angle = Draw(Angle),
                          .Spin = Draw(Spin),
                          .Tint = StartColor * Color(shade, shade, shade, 1),
                          .Frame = Speck::FrameOf(Shape, rng_.Next())});
}

void ParticleSystem::Collect(std::vector<Speck>& specks) const {
    if (particles_.empty()) return;
    const Mat4 space = WorldSpace ? Mat4(1) : GetTransform().DrawnMatrix();
    const float now = Time::Now();
    for (const Particle& particle : particles_) {
        const float age = std::max(0.0f, now - particle.Born);
        // Skips those that expired since the last update, and keeps a zero lifetime out of the
        // division below.
        if (age >= particle.Lifetime) continue;
        const float life = age / particle.Lifetime;

        // The share of the first velocity that is left, and its first and second integrals over time.
        float kept = 1, coasted = age, fallen = age * age / 2;
        if (Drag > LeastDrag) {
            // Drag makes speed decay exponentially. With drag 1 at age 1, kept is about 0.37,
            // coasted 0.63 and fallen 0.37.
            kept = std::exp(-Drag * age);
            coasted = (1 - kept) / Drag;
            fallen = (age - coasted) / Drag;
        }
        Vec3 position = particle.Origin + particle.Velocity * coasted + Gravity * fallen;
        Vec3 stretch = (particle.Velocity * kept + Gravity * coasted) * Stretch;
        // The stretch is a direction, so its w of 0 leaves out the object's position.
        if (!WorldSpace) position = Vec3(space * Vec4(position, 1)), stretch = Vec3(space * Vec4(stretch, 0));
        specks.push_back({position, particle.Size * SizeOverLife(life), stretch, particle.Angle + particle.Spin * age,
                          particle.Tint * ColorOverLife(life), Additive(life), particle.Frame});
    }
}
