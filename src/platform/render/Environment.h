#pragma once

#include "platform/core/Roster.h"

/// The light and air of a scene: what lit materials are lit by and mirror, and what the sky shows.
struct Atmosphere {
    Vec3 ToSun = glm::normalize(Vec3(0.4f, 0.7f, -0.5f));
    Color Sun = Rgb(0xFFF2DC);
    /// The soft light on surfaces that face up and down.
    Color SkyLight = Rgb(0x7488A6), GroundLight = Rgb(0x48463E);

    /// The sky overhead and at the horizon, and the land as a glossy surface mirrors it.
    Color Zenith = Rgb(0x2E66B8), Horizon = Rgb(0xBCD2E6), Ground = Rgb(0x4E5A44);
    /// What the horizon gains toward the sun.
    Color Glow = Rgb(0x302410);
    /// Where the haze, which has the horizon's colour, hides everything.
    float Visibility = 1800;

    /// The high clouds: 0 is a clear sky and 1 an overcast one.
    float CloudCover = 0.45f;
    Color CloudLit = White, CloudShade = Rgb(0xA4B2C8);
};

/// Gives the scene its atmosphere. The one enabled last holds; without any, a plain noon does.
class Environment : public Roster<Environment>, public Atmosphere {
public:
    explicit Environment(const Atmosphere& atmosphere = {}) : Atmosphere(atmosphere) {}

    static const Atmosphere& Current() {
        static const Atmosphere noon;
        return Running().empty() ? noon : *Running().back();
    }
};
