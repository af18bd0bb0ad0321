#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/Random.h"
#include "platform/core/Roster.h"
#include "platform/render/Gradient.h"
#include "platform/render/Speck.h"

/// A value drawn anew, evenly between two ends, for each particle.
struct Spread {
    float Low, High;

    Spread(float value) : Low(value), High(value) {}
    Spread(float low, float high) : Low(low), High(high) {}
};

/// Emits particles from its object, on game time. It starts afresh each time it is enabled, and its particles go when
/// it is disabled. A particle's course is a formula of its age, so frames that are not drawn cost only the births.
class ParticleSystem : public Roster<ParticleSystem> {
public:
    struct Burst {
        float Time;
        int Count;
    };

    // When they are born.
    float Rate = 0;              ///< per second
    float RateOverDistance = 0;  ///< per unit that the object moves
    std::vector<Burst> Bursts;
    float Delay = 0;     ///< seconds before the two rates begin
    float Duration = 0;  ///< seconds that they then last; 0 for ever
    int MaxParticles = 500;

    // How they start.
    Spread Lifetime = 1;
    Spread Size = 1;  ///< width, in world units
    Spread Speed = 0;
    float ConeAngle = 180;          ///< how far the direction strays from `Direction`; 180 is every way
    Vec3 Direction = WorldForward;  ///< in the object's space
    float Radius = 0;               ///< of the ball in which they are born
    float InheritVelocity = 0;      ///< the share of the object's motion that they take along
    Spread Angle{0, 360};
    Spread Spin = 0;  ///< degrees per second
    Color StartColor = White;
    float Shading = 0;  ///< each is darkened by up to this fraction

    // How they live. The curves run over the fraction of the lifetime.
    bool WorldSpace = true;  ///< otherwise they move with the object
    float Drag = 0;          ///< per second
    Vec3 Gravity{0};         ///< an acceleration in the particles' space
    Curve SizeOverLife = Curve::Constant(1);
    Gradient ColorOverLife{{0, White}, {1, Color(1, 1, 1, 0)}};
    Curve Additive;  ///< 0 covers like smoke, 1 adds like fire
    ParticleShape Shape = ParticleShape::Puff;
    float Stretch = 0;  ///< lengthens each by this many seconds of its motion

    /// Gives birth to some at once.
    void Emit(int count);
    void Clear() { particles_.clear(); }
    /// Appends the living particles as they look now.
    void Collect(std::vector<Speck>& specks) const;

private:
    struct Particle {
        Vec3 Origin, Velocity;
        float Born, Lifetime, Size, Angle, Spin;
        Color Tint;
        int Frame;
    };

    void OnEnable() override;
    void OnAfterMotion() override;
    void Spawn(Vec3 place, Quat facing, float born);
    float Draw(Spread spread) { return rng_.Real(spread.Low, spread.High); }

    std::vector<Particle> particles_;
    Rng rng_;
    bool fresh_ = true;
    float age_ = 0, owed_ = 0;
    Vec3 lastPlace_{0}, velocity_{0};
};
