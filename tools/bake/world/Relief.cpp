/*
 * Builds the height, flow and soil fields of a level from its recipe, working from coarse to fine.
 * Plan decides where land is dry; the Relief constructor then repeatedly refines the grid, adds
 * bumps and carves rivers, so that large valleys are settled before small ones. Only then are the
 * heights scaled to the recipe's peak, joined to the shore and given volcanoes, crags and
 * terraces, with the washing by rain last. Points run from 0 to 1 across the land, and WorldOf
 * turns them into world units centred on 0.
 */
#include "bake/world/Relief.h"

#include <algorithm>

#include "bake/world/Erosion.h"
#include "bake/world/Noise.h"

namespace {

constexpr int FirstSide = 128;
/// The rounds of carving at each doubling of the grid.
constexpr int CarvingRounds[] = {50, 30, 14, 7};
constexpr float PlayHalfWidth = 1000;
constexpr float RimStart = 1080, RimFull = 1520;
/// Teams start in the middle, so the land is lower there.
constexpr float MiddleRadius = 460, MiddleEnd = 820, MiddleHeight = 0.78f;
constexpr float SeaBedSlope = 26;

/// 0 over the play area, rising to 1 in the band of land around it.
float RimAt(Vec2 point) {
    // Taking the larger of the two distances makes the band square. A point 1300 units out on
    // either axis is halfway between start and full, and gives 0.5.
    const Vec2 out = glm::abs(WorldOf(point));
    return Step(RimStart, RimFull, std::max(out.x, out.y));
}

/// The value below which that share of the samples lies, over the play area or everywhere.
float Quantile(const Field& field, float share, bool playAreaOnly) {
    std::vector<float> values;
    for (int y = 0; y < field.Side(); ++y) {
        for (int x = 0; x < field.Side(); ++x) {
            const Vec2 out = glm::abs(WorldOf(Vec2(x, y) / static_cast<float>(field.Side())));
            if (!playAreaOnly || std::max(out.x, out.y) <= PlayHalfWidth) values.push_back(field.At(x, y));
        }
    }
    // Only the wanted element has to be in its sorted place, so a full sort is not needed. With
    // five values, a share of 0.5 picks index 2.
    const auto nth = values.begin() + static_cast<int>(share * static_cast<float>(values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

/// The broad plan of the land: above 0 where it is dry, and higher inland.
class Plan {
public:
    explicit Plan(const LevelRecipe& recipe)
        : noise_(static_cast<int>(recipe["seed"].Number())),
          cells_(static_cast<int>(recipe["basins"].Number(0))),
          winding_(recipe["basins"].Number(2)),
          rimLift_(recipe["rim"].Number(1)) {
        // Samples this same object while the waterline is still 0, so the other members must be
        // set first. Subtracting the quantile afterwards puts that share of the land at or below
        // 0, under water.
        waterline_ = Quantile(Field::Of(FirstSide, *this), recipe["basins"].Number(1), false);
    }

    float operator()(Vec2 point) const {
        const Vec2 bent = point + noise_.Warp(point, 7, 4) * 0.016f;
        const float pools = noise_.Layered(bent, cells_, 5, 0.46f);
        // The absolute value is lowest along the lines where the noise crosses 0, which makes
        // long, winding channels instead of round pools.
        const float channels = std::abs(noise_.Layered(bent + 0.27f, cells_, 2, 0.35f));
        return glm::mix(pools, channels, winding_) + RimAt(point) * rimLift_ - waterline_;
    }

private:
    Noise noise_;
    int cells_;
    float winding_, rimLift_, waterline_ = 0;
};

/// Turns even slopes into benches and cliffs, as layered rock wears.
float Terraced(float height, float step, float amount) {
    // The sine makes the benches uneven in height but never strong enough to turn the level back
    // down. `step` must not be 0.
    const float level = height / step + 0.35f * std::sin(height / step * 1.7f), within = glm::fract(level);
    // The first half of a level rises gently, from 0 to 0.15, and most of the rest comes in a
    // cliff between 0.5 and 0.85. Both ends meet the next level, so there are no breaks.
    const float stepped = std::floor(level) + 0.3f * within + 0.7f * Step(0.5f, 0.85f, within);
    return height + (stepped - level) * step * amount;
}

/// `cone` is x, z, radius and height.
float WithVolcano(float height, Vec2 point, Vec4 cone, const Noise& noise) {
    constexpr float Crater = 0.13f;
    const Vec2 offset = (WorldOf(point) - Vec2(cone)) / cone.z;
    // Beyond this distance the noise can no longer bring `out` below 1, where the cone adds
    // nothing and the ground keeps its height, so returning early leaves no edge.
    if (Length(offset) > 1.2f) return height;
    const float out = Length(offset) * (1 + 0.1f * noise.Layered(point, 40, 2));
    const float ribs = noise.Ridged({std::atan2(offset.y, offset.x) / (2 * Pi) + 0.5f, out * 0.07f}, 17, 3);
    const float flank =
        std::pow(Clamp01((1 - out) / (1 - Crater)), 1.7f) * (1 + (ribs - 0.5f) * 0.4f * Step(0.05f, 0.5f, out));
    // The old ground fades out under the cone. At the centre the flank is 1 and the crater takes
    // 0.27, so a cone of height 1000 has its floor at 730.
    return height * Step(0.2f, 1, out) + cone.w * (flank - 0.27f * Step(Crater, Crater * 0.45f, out));
}

}  // namespace

Relief::Relief(const LevelRecipe& recipe) {
    const Plan plan(recipe);
    const Noise noise(static_cast<int>(recipe["seed"].Number()) + 100);
    const LevelRecipe::Line& ranges = recipe["ranges"];
    const int rangeCells = static_cast<int>(ranges.Number(0));
    const float plains = ranges.Number(1), foothills = ranges.Number(2);
    const auto steepness = [&](Vec2 point, float inland) {
        const float range =
            Step(0, foothills, inland) * Step(-0.75f, 0.45f, noise.Layered(point, rangeCells, 2) + RimAt(point) * 0.6f);
        return Lerp(plains, 1, range) * (1 + 0.38f * noise.Layered(point, 50, 3, 0.7f));
    };

    Field inland;
    for (const int rounds : CarvingRounds) {
        Heights =
            Heights.Side() ? Heights.Doubled() : Field::Of(FirstSide, [&](Vec2 point) { return plan(point) * 8; });
        inland = Field::Of(Heights.Side(), plan);
        const float roughness = 250.0f / static_cast<float>(Heights.Side());
        Heights.Change([&](float height, Vec2 point) {
            const float bump = noise.Smooth(point, Heights.Side() / 3) * roughness * Clamp01(height * 0.1f);
            // Resets water to 0 before each carving and keeps dry land just above it, so that the
            // coast follows the plan on the finer grid too.
            return inland(point) <= 0 ? 0 : std::max(height + bump, 0.01f);
        });
        Flow = CarveRivers(
            Heights, Field::Of(Heights.Side(), [&](Vec2 point) { return steepness(point, inland(point)); }), rounds);
    }
    Flow.Change([](float area, Vec2) { return std::log10(area); });

    // Heights are scaled to the recipe's peak and then ease off toward the mesa top, or toward the flight ceiling.
    const float peak = recipe["peak"].Number(0), top = recipe["peak"].Number(1), rimGain = recipe["rim"].Number(0);
    // The peak is matched to the play area's high ground unless the rim is more than twice as
    // high. With 40 inside and 100 overall, the divisor is 50, and a peak of 500 puts the play
    // area's tops at 400.
    const float scale = peak / std::max(Quantile(Heights, 0.998f, true), Quantile(Heights, 0.998f, false) / 2);
    const bool hasSea = recipe.Has("water");
    const Field soft = Heights.Blurred(1);
    Heights.Change([&](float height, Vec2 point) {
        height = glm::mix(height, soft(point), 0.45f) * scale;
        const float lift = rimGain * RimAt(point) * Step(-0.7f, 0.7f, noise.Layered(point, 8, 2));
        // Low ground hardly changes, and high ground bends toward the limit without passing it.
        // Without lift, half of `top` loses about 0.3 percent, while a height equal to `top` comes
        // out at 0.89 of it.
        height *= (1 + 0.7f * lift) / std::pow(1 + std::pow(height / (top * (1 + lift)), 6.0f), 1 / 6.0f);
        height *= Lerp(MiddleHeight, 1, Step(MiddleRadius, MiddleEnd, Length(WorldOf(point))));
        // Slopes down from the shore to just above the land's floor, and adds at most 0.7 on the
        // dry side. Without a sea, the part below 0 is dropped.
        const float shelf = Clamp(inland(point) * SeaBedSlope, LevelRecipe::LandFloor + 1, 0.7f);
        return height + (hasSea ? shelf : std::max(shelf, 0.0f));
    });
    for (const LevelRecipe::Line* line : recipe.All("volcano")) {
        const Vec4 cone(line->Number(0), line->Number(1), line->Number(2), line->Number(3));
        Heights.Change([&](float height, Vec2 point) { return WithVolcano(height, point, cone, noise); });
    }

    Heights = Heights.Doubled();
    const Field smooth = Heights.Blurred(2);
    const float crags = recipe["crags"].Number();
    const Vec2 terraces =
        recipe.Has("terraces") ? Vec2(recipe["terraces"].Number(0), recipe["terraces"].Number(1)) : Vec2(1, 0);
    // Crags and terraces fade in over the first few units above the water, and ground at or below
    // 0 is left alone, so the shoreline stays where the plan put it.
    Heights.Change([&](float height, Vec2 point) {
        if (height <= 0) return height;
        const float steep = Step(0.1f, 0.8f, Length(smooth.Slope(point)) / LevelRecipe::LandWidth);
        height += (noise.Ridged(point, 110, 3, 0.55f) - 0.45f) * crags * (steep + 0.12f) * Clamp01(height / 4);
        return Terraced(height, terraces.x, terraces.y * Clamp01(height / 3));
    });
    Soil = WashSlopes(Heights, recipe["rain"].Number());
}
