// bake-particles OUTPUT.png: the atlas of every `ParticleShape`. All but the ribbon stay inside their frame's circle.
#include "bake/world/Noise.h"
#include "bake/world/Painting.h"
#include "platform/core/Random.h"
#include "platform/render/Speck.h"

namespace {

constexpr int FrameSide = 192;

Color Grey(float brightness, float alpha) { return {brightness, brightness, brightness, alpha}; }

// Falls to about 0.37 at `width`. The distance is squared, so callers may pass a signed offset
// such as point.x.
float Bell(float distance, float width) { return std::exp(-distance * distance / (width * width)); }

// Reaches 0 at radius 0.98, just inside the frame, so that neighbouring frames of the atlas do not
// bleed into each other.
float Rim(Vec2 point) { return Step(0.98f, 0.7f, Length(point)); }

// The angle as a fraction of a turn. It jumps from 1 to 0 on the left side, which stays hidden
// when it is used as the x of Noise, since that wraps over the same range.
float Around(Vec2 point) { return std::atan2(point.y, point.x) / (2 * Pi) + 0.5f; }

Vec2 OnNoise(Vec2 point) { return point * 0.5f + 0.5f; }

/// Round lumps on lumps, 0 to about 1.
float Billows(const Noise& noise, Vec2 point, int cells) {
    // Each site makes a dome that is highest at its centre. The three weights are 0.55, 0.275 and
    // 0.1375, or 0.9625 together.
    float sum = 0, weight = 0.55f;
    for (int layer = 0; layer < 3; ++layer, cells *= 2, weight *= 0.5f) {
        const float away = noise.Cellular(OnNoise(point) + noise.Warp(OnNoise(point), 6, 2) * 0.02f, cells).Nearest;
        sum += (1 - away * away) * weight;
    }
    return sum;
}

// Seven rays, a whole number, so that the cosine closes on itself where the angle wraps. Cubing
// `ray` keeps them narrow: without noise, the reach is 0.8 along a ray and 0.3 between two.
Color Flash(Vec2 point) {
    const float radius = Length(point), ray = 0.5f + 0.5f * std::cos(Around(point) * 2 * Pi * 7);
    const float reach = 0.3f + ray * ray * ray * (0.5f + 0.3f * Noise(3).Smooth({Around(point), 0.3f}, 7));
    return Grey(1, (Step(reach, 0, radius) + Bell(radius, 0.3f) * 0.7f) * Rim(point));
}

// The band is sharp outside radius 0.86 and soft inside it. It needs no Rim: at radius 0.98 the
// bell is down to exp(-7.1), or 0.0008, which rounds to an alpha byte of 0.
Color Ring(Vec2 point) {
    const float radius = Length(point), rough = 0.8f + 0.3f * Noise(4).Layered({Around(point), radius * 0.1f}, 12, 3);
    return Grey(1, Bell(radius - 0.86f, radius > 0.86f ? 0.045f : 0.17f) * rough);
}

Color Debris(Vec2 point) {
    const Noise::Cell facet = Noise(5).Cellular(OnNoise(point), 4);
    const float reach = 0.62f + 0.3f * Noise(6).Layered({Around(point), 0.2f}, 5, 2);
    return Grey(0.55f + 0.45f * facet.Value, Step(reach, reach - 0.05f, Length(point * Vec2(1.4f, 1))));
}

// A tongue that is thin at the bottom and broad at the top. The noise is squeezed in y, which
// draws it out into long streaks, and it sways the narrow end most.
Color Flame(Vec2 point) {
    const float along = point.y * 0.5f + 0.5f, lick = Noise(7).Layered(OnNoise(point * Vec2(1, 0.35f)), 7, 3);
    const float width = 0.62f * Step(-0.1f, 0.85f, along) + 0.02f;
    return Grey(
        1, Bell(point.x + lick * 0.1f * (1 - along), width * 0.6f) * Step(0, 0.5f, along + lick * 0.1f) * Rim(point));
}

Color Smoke(Vec2 point, int variant) {
    const Noise noise(20 + variant);
    const float lumps = Billows(noise, point, 4), wisps = noise.Layered(OnNoise(point), 6, 4, 0.6f);
    // Compares the lumps here with those a little up and to the left. The result is positive where
    // the smoke falls away in that direction, so those sides look lit.
    const float lit = lumps - Billows(noise, point + Vec2(-0.04f, 0.07f), 4);
    // Thick lumps count as nearer the centre, so the outline bulges with them. Lumps of 0.95 take
    // 0.14 off the radius.
    const float body = Step(0.92f, 0.15f, Length(point) + (0.75f - lumps) * 0.7f + wisps * 0.07f);
    return Grey(0.8f + lit * 1.1f + (lumps - 0.75f) * 0.3f + point.y * 0.16f,
                body * (0.9f + 0.12f * wisps) * Rim(point));
}

Color Fire(Vec2 point, int variant) {
    const Noise noise(30 + variant);
    const float lumps = Billows(noise, point, 4);
    const float folds = noise.Ridged(OnNoise(point) + noise.Warp(OnNoise(point), 4, 3) * 0.06f, 5, 4, 0.6f);
    const float radius = Length(point) + (0.75f - lumps) * 0.75f - folds * 0.12f;
    // A heat of 0.25 gives red 0.59, green 0.23 and blue 0.06, while full heat gives white.
    const float heat = Clamp01(0.2f + 0.55f * Step(0.85f, 0, radius) + 0.6f * folds);
    // The cooler parts lose blue first and then green, as a flame does.
    return {0.45f + 0.55f * heat, 0.12f + 0.88f * heat * std::sqrt(heat), heat * heat,
            Step(0.85f, 0.4f, radius) * Rim(point)};
}

/// How much cloud lies behind a point: a low heap of soft balls, torn by the wind.
float CloudThickness(Vec2 point, int variant) {
    const Noise noise(40 + variant);
    const Vec2 torn = point + noise.Warp(OnNoise(point), 9, 4) * 0.035f;
    // The generator starts afresh for each point, so that all points of a variant see the same
    // forty balls. Adding or reordering draws changes the cloud's shape.
    Rng rng(7 + variant);
    float thickness = 0;
    for (int ball = 0; ball < 40; ++ball) {
        // `room` shrinks from 1 in the middle to about 0.07 at the ends, which keeps the outer
        // balls low and small. Squaring `lift` gathers most of them near the base.
        const float x = rng.Real(-0.74f, 0.74f), room = 1 - x * x * 1.7f, lift = rng.Real(),
                    radius = rng.Real(0.06f, 0.15f);
        const Vec2 offset = torn - Vec2(x, -0.17f + lift * lift * 0.5f * room);
        thickness += Bell(Length(offset * Vec2(0.55f + 0.45f * lift, 1)), radius * (0.6f + 0.5f * room)) * 0.6f;
    }
    const float fray = Billows(noise, point, 9) - 0.75f + noise.Layered(OnNoise(point), 16, 3, 0.7f) * 0.12f;
    // The step cuts the base flat, and the final subtraction clears thin haze around the edges.
    return std::max(0.0f, std::min(thickness, 1.3f) * (1 + fray * 1.9f) * Step(-0.3f, -0.12f, torn.y) - 0.09f);
}

Color Cloud(Vec2 point, int variant) {
    const float thickness = CloudThickness(point, variant);
    // The average thickness at four growing distances toward the upper left stands for the cloud
    // that the light has to pass through. With nothing above, the light is full.
    float above = 0;
    for (const float step : {0.02f, 0.05f, 0.1f, 0.2f})
        above += CloudThickness(point + Vec2(-0.4f, 1) * step, variant) / 4;
    const float light = Clamp01(0.2f + 0.85f * std::exp(-above * 1.3f) + (thickness - above) * 0.35f);
    const float inOutline = Step(0.55f, 0.47f, point.y) * Step(-0.36f, -0.3f, point.y) *
                            Step(0.95f, 0.85f, point.y + 0.9f * std::abs(point.x));
    return {Lerp(Vec3(0.7f, 0.76f, 0.86f), Vec3(1), light), (1 - std::exp(-thickness * 2.8f)) * inOutline * Rim(point)};
}

Color Paint(int frame, Vec2 point) {
    const float radius = Length(point);
    const int variant = frame % 4;
    // Shapes before Smoke have one frame each; from Smoke on they have four. Frame 14, if it is
    // past Smoke, has variant 2 and looks up shape 12, so Smoke and the shapes after it need
    // values divisible by four.
    switch (static_cast<ParticleShape>(frame < static_cast<int>(ParticleShape::Smoke) ? frame : frame - variant)) {
        case ParticleShape::Glow: return Grey(1, (Bell(radius, 0.2f) * 0.7f + Bell(radius, 0.48f) * 0.5f) * Rim(point));
        case ParticleShape::Puff: return Grey(1, Step(0.98f, 0, radius));
        case ParticleShape::Spark:
            return Grey(1, (Bell(point.x, 0.26f) + Bell(point.x, 0.6f) * 0.3f) * Step(0.98f, 0.45f, radius));
        case ParticleShape::Flash: return Flash(point);
        case ParticleShape::Ring: return Ring(point);
        case ParticleShape::Debris: return Debris(point);
        case ParticleShape::Ribbon:
            return Grey(1, Step(0.95f, 0.1f, std::abs(point.x)) * Step(0.98f, 0.8f, std::abs(point.y)));
        case ParticleShape::Flame: return Flame(point);
        case ParticleShape::Smoke: return Smoke(point, variant);
        case ParticleShape::Fire: return Fire(point, variant);
        case ParticleShape::Cloud: return Cloud(point, variant);
    }
    return Color(0);
}

}  // namespace

// Paint runs on several threads at once, which works because the shapes build their Noise and Rng
// locally and share nothing that changes.
int main(int count, char** arguments) {
    if (count != 2) return 2;
    Save(arguments[1], PaintedAtlas(Speck::AtlasColumns, Speck::AtlasRows, FrameSide, Paint).EncodePng());
}
