/*
 * Vector, angle and rotation helpers that give a defined result where the plain formula would
 * divide by zero or lose precision. Angles are in degrees outside and radians within.
 */
#include "platform/core/Math.h"

#include <limits>

namespace {

constexpr float Tiny = 1e-6f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > Tiny ? v / length : V(0);
}

}  // namespace

Quat Lerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping one takes the shorter way
    // round.
    if (glm::dot(from, to) < 0) to = -to;
    t = Clamp01(t);
    // A straight blend is shorter than 1 between its ends, so it is brought back to unit length.
    return glm::normalize(from * (1 - t) + to * t);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

int TruncToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a value out of range is undefined, so 1e12 is first limited to the largest
    // int.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

// In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return TruncToInt(std::nearbyint(value)); }
int CeilToInt(double value) { return TruncToInt(std::ceil(value)); }
int FloorToInt(double value) { return TruncToInt(std::floor(value)); }

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, which counts as 0. A zero length
    // gives NaN, fails both tests and ends as 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // The result lies above -180 and up to 180: from 350 to 10 is 20, and from 10 to 350 is -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

float Angle(Vec3 a, Vec3 b) {
    const float sine = Length(Cross(a, b)), cosine = Dot(a, b);
    // The arc tangent of both stays precise near 0 and 180, where an arc cosine does not, and
    // needs no unit vectors.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // Ignoring the sign of `w` measures the shorter turn, so the result stays within 0 to 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NoRotation : glm::angleAxis(degrees * DegToRad, axis);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 r = degrees * DegToRad;
    // The rightmost turn acts first: bank, then pitch, then heading. `ToEuler` undoes this order,
    // so change them together.
    return glm::angleAxis(r.y, WorldUp) * glm::angleAxis(r.x, WorldRight) * glm::angleAxis(r.z, WorldForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const Vec3 &right = m[0], &up = m[1], &forward = m[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 r(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        r.y = std::atan2(forward.x, forward.z);
        r.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, heading and bank are the same turn: call it heading.
        r.y = std::atan2(-right.z, right.x);
    }
    r *= RadToDeg;
    return {Repeat(r.x, 360), Repeat(r.y, 360), Repeat(r.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NoRotation;
    Vec3 right = Normalized(Cross(up, forward));
    // `up` is zero or parallel to `forward`, so an axis that `forward` is not close to takes its
    // place.
    if (right == Vec3(0)) right = Normalized(Cross(forward, std::abs(forward.z) < 0.9f ? WorldForward : WorldUp));
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // `Slerp` limits the share to 1, so it does not overshoot: 30 of 90 degrees goes a third of
    // the way, 120 all of it.
    return angle < Tiny ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scaling the columns makes the scale act first, along the object's own axes, then the
    // rotation and last the position.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}
