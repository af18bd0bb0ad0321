#pragma once

#include "Airframe.h"

// The shapes that a description can ask for. Each adds patches and markers; assets/airframes/README.md has the words.

void AddBody(Airframe& airframe, const Statement& statement);
void AddWing(Airframe& airframe, const Statement& statement);
void AddNozzle(Airframe& airframe, const Statement& statement);
void AddTube(Airframe& airframe, const Statement& statement);
void AddBlock(Airframe& airframe, const Statement& statement);
void AddStore(Airframe& airframe, const Statement& statement);
void AddGear(Airframe& airframe, const Statement& statement);
/// A pilot with seat and instrument hood, below the point `roof` of a canopy that is `headroom` high there.
void AddCrew(Airframe& airframe, Vec3 roof, float headroom);

/// `steps` + 1 evenly spaced values.
inline std::vector<float> Spread(float from, float to, int steps) {
    std::vector<float> values;
    for (int i = 0; i < steps; ++i) values.push_back(from + (to - from) * i / steps);
    values.push_back(to);
    return values;
}

/// The point at `angle` on a unit circle, squared off by exponents above 2 and pinched at its sides by ones below.
inline Vec2 Superellipse(float angle, float exponent) {
    const auto power = [](float value, float e) {
        return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), 2 / e), value);
    };
    return {power(std::cos(angle), std::max(exponent, 2.0f)), power(std::sin(angle), exponent)};
}

/// A closed curve, by an angle of 0 to 2 pi.
using Ring = std::function<Vec3(float angle)>;
/// The band between two rings. `outward` holds half-way round, on the side of -x.
Patch Band(Ring from, Ring to, Vec3 outward, Finish finish);
