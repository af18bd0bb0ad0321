#pragma once

#include "platform/core/Math.h"

/// A number from 0 to 1 that looks unrelated to those of its neighbours.
inline float Hash(int a, int b = 0, int c = 0) {
    uint32_t h = a * 0x8da6b343u + b * 0xd8163841u + c * 0xcb1ab31fu + 0x9e3779b9u;
    h = (h ^ (h >> 15)) * 0x2c1b3c6du;
    h = (h ^ (h >> 12)) * 0x297a2d39u;
    return (h >> 8) / 16777216.0f;
}

/// Smooth values from 0 to 1, with features about 1 apart.
inline float Noise(Vec3 point) {
    const Vec3 corner = glm::floor(point), t = glm::smoothstep(Vec3(0), Vec3(1), point - corner);
    const int x = corner.x, y = corner.y, z = corner.z;
    const auto row = [&](int j, int k) { return Lerp(Hash(x, j, k), Hash(x + 1, j, k), t.x); };
    return Lerp(Lerp(row(y, z), row(y + 1, z), t.y), Lerp(row(y, z + 1), row(y + 1, z + 1), t.y), t.z);
}

inline float Clouds(Vec3 point) {
    return 0.62f * Noise(point) + 0.27f * Noise(point * 2.1f + 7.3f) + 0.11f * Noise(point * 4.7f + 3.1f);
}
