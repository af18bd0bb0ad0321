// bake-patterns FOLDER: the pictures that all levels share: high cloud, ripples, ground grain, and trees and rocks.
#include "bake/world/Noise.h"
#include "bake/world/Painting.h"
#include "platform/core/Random.h"

namespace {

constexpr int TileSide = 512, PropSide = 128;

// Warp and Layered both wrap over the unit square, so the tile repeats without a seam.
float CloudThickness(Vec2 point) {
    const Noise noise(1);
    point += noise.Warp(point, 5, 3) * 0.018f;
    return 0.5f + 0.2f * noise.Layered(point, 3, 2) + 0.23f * noise.Layered(point, 8, 6, 0.56f);
}

Color Clouds(Vec2 point) {
    const float thickness = CloudThickness(point);
    // Red holds thickness and green holds light, which is lower in thick cloud and higher where
    // the cloud thins toward greater x and y. On an even patch, thickness 0.9 gives 0.58, while
    // 0.5 gives 1.1, which Painted clamps to 1.
    return {thickness, 1.75f - thickness * 1.3f + (thickness - CloudThickness(point + 0.005f)) * 1.8f, 0, 1};
}

/// Wave trains that mostly run with the wind, sharp at the crest; about -1 to 1.
float WaveHeight(Vec2 point) {
    point += Noise(2).Warp(point, 5, 3) * 0.02f;
    Rng rng(3);
    float height = 0;
    for (int train = 0; train < 90; ++train) {
        const float angle = rng.Real(-1.5f, 1.5f), frequency = 4 * std::pow(12.0f, rng.Real());
        // Rounding gives each train a whole number of crests across the tile in both directions,
        // as it must have to repeat. A frequency of 10.4 straight along x becomes 10 crests. The
        // lowest frequency is 4, so no train can round to nothing.
        const Vec2 crests = glm::round(Vec2(std::cos(angle), std::sin(angle)) * frequency);
        // The exponential of a sine runs from 0.37 to 2.72 and averages about 1.27, so taking that
        // off centres the waves and leaves high, narrow crests over flat troughs. Dividing by
        // frequency keeps fine waves low.
        height += (std::exp(std::sin(2 * Pi * (glm::dot(crests, point) + rng.Real()))) - 1.27f) * 0.42f / frequency;
    }
    return height;
}

Color Ripples(Vec2 point) {
    constexpr float Nudge = 1.0f / TileSide, SlopeScale = 0.011f;
    const float height = WaveHeight(point);
    // Differences over one pixel, positive where the water falls toward greater x or y. They go to
    // red and green around 0.5, and the height goes to blue.
    const Vec2 slope = (height - Vec2(WaveHeight(point + Vec2(Nudge, 0)), WaveHeight(point + Vec2(0, Nudge)))) / Nudge;
    return {0.5f + slope * SlopeScale, 0.5f + height * 0.33f, 1};
}

// Red is the grain of soft ground and green that of rock, both varying around 0.5. Tufts darken
// the soft grain near cell sites, but only where a broad noise layer is above 0.
Color Grain(Vec2 point) {
    const Noise noise(4);
    const float tufts =
        Step(0.42f, 0.1f, noise.Cellular(point, 44).Nearest) * Step(0, 0.6f, noise.Layered(point, 7, 2));
    const float soft = noise.Layered(point, 9, 6, 0.86f) * 0.2f - tufts * 0.17f + 0.01f;

    const auto relief = [&](Vec2 at) { return noise.Ridged(at, 9, 5, 0.62f); };
    const Noise::Cell slab = noise.Cellular(point + noise.Warp(point, 24, 3) * 0.009f, 22);
    // The two nearest sites are equally far on the border between cells, so a small difference
    // marks the edge of a slab. A broader layer limits the cracks to some areas.
    const float cracks = Step(0.12f, 0, slab.Second - slab.Nearest) * Step(-0.3f, 0.4f, noise.Smooth(point, 9));
    const float rock = (relief(point) - relief(point + 0.003f)) * 1.25f + (slab.Value - 0.5f) * 0.1f - cracks * 0.12f +
                       noise.Layered(point, 16, 4, 0.8f) * 0.11f + 0.015f;
    return {0.5f + soft, 0.5f + rock, 0.5f, 1};
}

// Props are painted over x from -0.8 to 0.8 and y from 0 to 1.6, and are about one unit tall.

/// Lays `top` over `under`; neither is premultiplied.
Color Over(Color top, Color under) {
    // Half-transparent paint over an opaque colour gives alpha 1 and an even mix. When both are
    // fully transparent, `top` is returned so that nothing is divided by 0.
    const float alpha = top.a + under.a * (1 - top.a);
    return alpha > 0 ? Color((Vec3(top) * top.a + Vec3(under) * (alpha - top.a)) / alpha, alpha) : top;
}

Color Trunk(Vec2 point) { return {Vec3(0.3f), Step(0.05f, 0.03f, std::abs(point.x)) * Step(0.5f, 0.45f, point.y)}; }

Color Conifer(Vec2 point) {
    const float needles = Noise(5).Layered(point * 0.5f + 0.5f, 26, 2);
    // The fraction restarts at each tier of boughs, where the width jumps back out. The term in x
    // lowers the tiers away from the trunk, so the boughs droop.
    const float tier = glm::fract(point.y * 5.5f + std::abs(point.x) * 2.2f);
    const float width = (1.2f - point.y) * (0.4f - 0.13f * tier) + needles * 0.03f;
    const float light = 0.55f + 0.3f * point.y + 0.25f * (1 - tier) - point.x * 0.7f + needles * 0.2f;
    return Over(
        {Vec3(light), Step(width, width - 0.03f, std::abs(point.x)) * Step(0.12f, 0.17f, point.y + needles * 0.04f)},
        Trunk(point));
}

/// A crown of leafy balls within an ellipse.
Color Crown(Vec2 point, Vec2 center, Vec2 size, Color under) {
    const float leaves = Noise(6).Layered(point * 0.5f + 0.5f, 30, 2);
    Rng rng(11);
    // Balls go from the rim of the ellipse inward, `out` falling from 1 to about 0.19, so the
    // middle ones cover the outer ones. The fixed seed gives the same balls at each pixel.
    for (int ball = 0; ball < 22; ++ball) {
        const float angle = rng.Real(0, 2 * Pi), out = 1 - static_cast<float>(ball) / 26,
                    radius = rng.Real(0.11f, 0.16f);
        const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * out,
                   within = (point - center - offset * size) / radius;
        const float light =
            0.7f + 0.2f * offset.y - 0.08f * offset.x + 0.17f * within.y - 0.07f * within.x + leaves * 0.16f;
        // The cutoff skips balls that cannot reach this pixel: with leaves near -1, a ball ends at
        // 1.25.
        if (Length(within) < 1.4f) under = Over({Vec3(light), Step(1, 0.8f, Length(within) + leaves * 0.25f)}, under);
    }
    return under;
}

// The facet's value pushes the outline in by a different amount for each cell, which makes the
// boulder angular.
Color Boulder(Vec2 point) {
    const Noise::Cell facet = Noise(7).Cellular(point * 0.5f + 0.5f, 7);
    const float reach = Length((point - Vec2(0, 0.2f)) / Vec2(0.5f, 0.46f)) + facet.Value * 0.22f;
    const float light = 0.42f + 0.5f * point.y - 0.3f * point.x + 0.3f * facet.Value;
    return {Vec3(light), Step(1.1f, 1.03f, reach) * Step(0.02f, 0.1f, point.y)};
}

// The frame order has to match PropNames in Surface.cpp, whose index becomes the frame of a
// planted prop.
Color Prop(int frame, Vec2 corner) {
    const Vec2 point = (corner + Vec2(0, 1)) * 0.8f;
    if (frame == 0) return Conifer(point);
    if (frame == 1) return Crown(point, {0, 0.54f}, {0.3f, 0.28f}, Trunk(point));
    if (frame == 2) return Crown(point, {0, 0.3f}, {0.42f, 0.15f}, Color(0));
    return Boulder(point);
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) return 2;
    const std::string folder = arguments[1];
    Save(folder + "/clouds.png", Painted(TileSide, TileSide, Clouds).EncodePng());
    Save(folder + "/ripples.png", Painted(TileSide, TileSide, Ripples).EncodePng());
    Save(folder + "/grain.png", Painted(TileSide, TileSide, Grain).EncodePng());
    Save(folder + "/props.png", PaintedAtlas(4, 1, PropSide, Prop).EncodePng());
}
