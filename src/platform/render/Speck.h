#pragma once

#include "platform/core/Math.h"

/// The pictures of the particle atlas. They are white or grey, to be tinted; only fire has colour of its own.
enum class ParticleShape {
    Glow,              ///< a soft round light with a hot core
    Puff,              ///< a plain soft disc
    Spark,             ///< a hard bright streak, for stretching
    Flash,             ///< a star of uneven rays
    Ring,              ///< a shock wave
    Debris,            ///< a jagged solid scrap
    Ribbon,            ///< soft at its two sides only
    Flame,             ///< a tongue, pointing along the stretch
    Smoke,             ///< billows lit from above, in four variants
    Fire = Smoke + 4,  ///< turbulent fire with bright folds, in four variants
    Cloud = Fire + 4,  ///< a heap of cloud with a flat base, in four variants
};

/// One camera-facing picture for one frame. Particles and billboards all become these and share one draw call.
struct Speck {
    static constexpr int AtlasColumns = 4, AtlasRows = 5;

    Vec3 Position{0};
    float Size = 1;   ///< its width
    Vec3 Stretch{0};  ///< from tail to head, added to its length; zero for a square
    float Angle = 0;  ///< of a square
    Color Tint = White;
    float Additive = 0;  ///< 0 covers what is behind, 1 only adds light
    int Frame = 0;

    /// The atlas frame of a shape; `variant` is any number.
    static int FrameOf(ParticleShape shape, unsigned variant) {
        return static_cast<int>(shape) + (shape >= ParticleShape::Smoke ? static_cast<int>(variant % 4) : 0);
    }

    /// How far the picture in a frame reaches from its middle, in half frames: the octagon of that size, with corners
    /// cut at 45 degrees, holds all of it but what is fainter than `FaintestKept`. Every pixel outside it would be
    /// blended for nothing, and smoke fills much of the screen in a fight.
    static float Reach(int frame) {
        constexpr float reaches[] = {0.85f, 0.93f, 0.96f, 0.79f, 0.97f, 0.63f, 1, 0.97f};
        constexpr float smoke = 0.92f, fire = 0.95f;
        if (frame < static_cast<int>(ParticleShape::Smoke)) return reaches[frame];
        return frame < static_cast<int>(ParticleShape::Fire)    ? smoke
               : frame < static_cast<int>(ParticleShape::Cloud) ? fire
                                                                : 1;
    }
    /// Out of 255.
    static constexpr int FaintestKept = 4;
};
