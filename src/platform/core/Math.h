#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  ///< red, green, blue and alpha, not premultiplied

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline const Vec3 WorldRight{1, 0, 0};
inline const Vec3 WorldUp{0, 1, 0};
inline const Vec3 WorldForward{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};
inline const Color White{1, 1, 1, 1};

/// A colour written as 0xRRGGBB.
inline Color Rgb(uint32_t hex, float alpha = 1) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

/// Unlike std::clamp this accepts crossed bounds; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Moves `from` toward `to` by the fraction `t`, which is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec4 Lerp(Vec4 from, Vec4 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// Truncates toward zero. Stops at the 32-bit limits, and gives 0 for a value that is not a number.
int TruncToInt(double value);
/// The nearest integer; halves go to the even neighbour.
int RoundToInt(double value);
int CeilToInt(double value);
int FloorToInt(double value);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The unsigned angle between two vectors; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Euler angles, each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation whose +z points along `forward`; no rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min{0}, Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Empty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    /// The point at fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool operator==(const Rect&) const = default;
};
