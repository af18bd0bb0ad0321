/*
 * Turns a finished Relief and the recipe's rules into a level's colours, props and shore map. The
 * constructor prepares blurred and noisy fields; SiteAt reads them to measure a point, rules turn
 * the measures into a weight, and LightAt gives the light there. Planting and painting share this
 * path, so props and ground answer to the same measures. Props are planted during construction,
 * once the fields exist, and are drawn over the finished ground at the end of Paint.
 */
#include "bake/world/Surface.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace {

constexpr float Width = LevelRecipe::LandWidth;
// A name's index is cast straight to Measure, so the two must keep the same order.
constexpr const char* MeasureNames[] = {"height", "slope", "flow",   "soil", "crest", "broad",
                                        "patch",  "fine",  "strata", "plot", "hedge", "crater"};
constexpr const char* PropNames[] = {"conifer", "tree", "bush", "rock"};
constexpr int MaskSide = 1024, PlotsAcross = 120;
constexpr float ShadowReach = 700;
/// The grey of the prop atlas, on average.
constexpr float PropGrey = 0.72f;

template <size_t Count>
int IndexIn(const char* const (&names)[Count], const std::string& name) {
    // A misspelt word stops the bake with an exception, which names the word.
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names)) throw std::runtime_error("a level's recipe has the unknown word " + name);
    return static_cast<int>(found - names);
}

/// Blends a soft disc of colour into a picture that wraps. `paint` gets the colour that is there.
template <class Paint>
void Dab(Image& picture, Vec2 place, float radius, Paint paint) {
    const float scale = static_cast<float>(picture.Width) / Width;
    // Places run from minus to plus half the width. Adding one and a half widths centres them and
    // leaves a whole width to spare, so pixels past the left or top edge stay positive and the
    // remainder wraps them.
    const Vec2 center = (place + Width * 1.5f) * scale - 0.5f;
    const glm::ivec2 low(center - radius * scale), high(center + radius * scale + 1.0f);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            uint8_t* pixel = picture.At(x % picture.Width, y % picture.Height);
            const Vec3 old(pixel[0], pixel[1], pixel[2]);
            // The weight drops by 1 for each pixel of distance and reaches 0 at 0.3 pixels past
            // the radius.
            const Vec3 mixed = Lerp(old, paint(old), radius * scale + 0.3f - Length(Vec2(x, y) - center));
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(std::min(mixed[c], 255.0f));
        }
    }
}

}  // namespace

Surface::Rule::Rule(const LevelRecipe::Line& line, size_t firstCondition)
    : First(line.Colour(0)), Second(line.Colour(1)) {
    // Conditions come in threes: a measure's name, the value where it starts to count and the
    // value where it counts in full. The start may be the larger, which favours low measures.
    for (size_t i = firstCondition; i < line.Words.size(); i += 3)
        Conditions.push_back(
            {static_cast<Measure>(IndexIn(MeasureNames, line.Words[i])), line.Number(i + 1), line.Number(i + 2)});
}

float Surface::Rule::WeightAt(const Site& site) const {
    // Weights multiply, so two half-met conditions give 0.25 and one that fails rules the site
    // out. A rule without conditions applies everywhere.
    float weight = 1;
    for (const Condition& condition : Conditions)
        if ((weight *= Step(condition.From, condition.To, site.Measures[condition.Of])) == 0) break;
    return weight;
}

Surface::Surface(const LevelRecipe& recipe, const Relief& relief)
    : relief_(relief),
      noise_(static_cast<int>(recipe["seed"].Number()) + 200),
      toSun_(recipe.ToSun()),
      sun_(recipe["sun"].Colour()),
      skyLight_(recipe["soft"].Colour(0)),
      groundLight_(recipe["soft"].Colour(1)),
      hasSea_(recipe.Has("water")),
      near_(relief.Heights.Blurred(3)),
      wide_(relief.Heights.Blurred(22)) {
    if (hasSea_) surf_ = recipe["water"].Number(3);
    for (const auto* line : recipe.All("cover")) covers_.emplace_back(*line, 2);
    for (const auto* line : recipe.All("glow")) glows_.emplace_back(*line, 2);
    for (const auto* line : recipe.All("volcano"))
        volcanoes_.emplace_back(line->Number(0), line->Number(1), line->Number(2), 0);

    // Rivers are one sample wide where they are found; averaging their volume widens the large ones.
    flow_ = relief.Flow;
    // Flow is a logarithm of area, and half of it as a power of ten is the square root: 4 becomes
    // 100. Blurring this and then taking the logarithm again lets a large river spread further
    // than a small one.
    flow_.Change([](float flow, Vec2) { return std::pow(10.0f, flow / 2); });
    flow_ = flow_.Doubled().Blurred(1);
    flow_.Change([](float root, Vec2) { return 2 * std::log10(std::max(root, 1.0f)); });

    // Blurring the steepness keeps a sharp crest as rocky as its flanks.
    steepness_ = Field::Of(relief.Heights.Side(), [&](Vec2 point) {
                     return Length(relief.Heights.Slope(point)) / Width;
                 }).Blurred(2);
    broad_ = Field::Of(MaskSide / 2, [this](Vec2 point) { return noise_.Layered(point, 9, 4, 0.55f); });
    patch_ = Field::Of(MaskSide, [this](Vec2 point) { return noise_.Layered(point, 37, 4, 0.62f); });
    // Shadows need the noise and the sun, and Plant needs the sunlight and the fields above it, so
    // this order must hold.
    sunlight_ = CastShadows();
    // Gives each line of props its own random sequence, even when two lines are alike.
    int seed = 0;
    for (const auto* line : recipe.All("props")) Plant(*line, ++seed);
}

Field Surface::CastShadows() const {
    const Field& heights = relief_.Heights;
    // The rise per unit travelled toward the sun. The sun needs some sideways direction, as its
    // horizontal length is the divisor.
    const float highest = std::ranges::max(heights.Values), rise = toSun_.y / Length(Vec2(toSun_.x, toSun_.z));
    const Vec2 toward = glm::normalize(Vec2(toSun_.x, toSun_.z)) / Width;
    const Field cloudShade =
        Field::Of(MaskSide / 2, [this](Vec2 point) { return Step(0.25f, 0.75f, noise_.Layered(point + 0.6f, 11, 4)); });
    return Field::Of(heights.Side(), [&](Vec2 point) {
        // Starts from the water's surface over the sea, and slightly above the ground so that it
        // does not shade itself.
        const float start = std::max(heights(point), 0.0f) + 0.25f;
        float clearance = 1;
        // Walks toward the sun in growing strides, from 2 to 3.26 to 4.68, and keeps the smallest
        // gap between ray and ground relative to the distance. It stops once the ray is above the
        // highest land or the point is fully shaded.
        for (float run = 2; run < ShadowReach && start + run * rise < highest && clearance > -0.05f;
             run = run * 1.13f + 1)
            clearance = std::min(clearance, (start + run * rise - heights(point + toward * run)) / run);
        // A ray that barely clears a ridge, or barely misses, gives a soft edge. Clouds take away
        // at most 42 percent of the light.
        return Step(-0.05f, 0.07f, clearance) * (1 - 0.42f * cloudShade(point));
    });
}

Surface::Site Surface::SiteAt(Vec2 point) const {
    const float height = relief_.Heights(point), patch = patch_(point), fine = noise_.Layered(point, 330, 3, 0.8f);
    Vec2 slope = relief_.Heights.Slope(point) / Width;
    const float steepness = steepness_(point);
    Site site;
    auto& measures = site.Measures;
    measures[Height] = height * (1 + 0.13f * patch + 0.05f * fine);
    measures[Slope] = glm::mix(Length(slope), steepness, 0.55f) * (1 + 0.3f * fine + 0.14f * patch);
    // Steep ground is rougher than the heights can hold; but on a cliff a picture laid from above would only streak.
    const float sheer = Step(0.9f, 1.7f, Length(slope));
    // Changes the slope only after the Slope measure is taken, so the roughness affects the light
    // but not which cover grows here.
    if (const float rough = Step(0.25f, 0.9f, steepness) * (1 - sheer); rough > 0)
        slope += noise_.Warp(point, 610, 2) * (0.3f * rough);
    // Shifts the lookup by a few world units, which roughens the river banks. The fraction reuses
    // the broad field at five times its frequency.
    measures[Flow] = flow_(point + Vec2(patch, broad_(point * 5.0f - glm::floor(point * 5.0f))) * (3 / Width));
    measures[Soil] = relief_.Soil(point);
    measures[Crest] = height - near_(point);
    measures[Broad] = broad_(point) + 0.25f * patch + 0.05f * fine;
    measures[Patch] = patch + 0.22f * fine;
    measures[Fine] = fine;
    // The noise is read along the height, so the bands lie nearly level, like layers of rock, and
    // repeat every 100 units.
    measures[Strata] = noise_.Layered({(height + broad_(point) * 2) / 100 + 1, 0.37f}, 23, 2, 0.8f);

    // Farmland: slanted rows of oblong plots, each row shifted along itself.
    const Vec2 grid = Vec2(point.x * 0.9f + point.y * 0.4f, point.y * 0.9f - point.x * 0.4f + 1) * float{PlotsAcross} +
                      broad_(point) * 0.5f + 4.0f;
    // Scaling x by 0.7 makes plots about 1.4 times as long as they are wide. `inside` is the
    // distance to the nearest edge, as a fraction of a plot.
    const Vec2 plot(grid.x * 0.7f + Rng(static_cast<int>(grid.y)).Real(0, 9), grid.y),
        inside = 0.5f - glm::abs(glm::fract(plot) - 0.5f);
    measures[Plot] = Rng(static_cast<int>(plot.x) * 1000 + static_cast<int>(plot.y)).Real();
    // Undoes the stretch and scales back to about world units, so that hedges are equally wide
    // along both sides of a plot.
    measures[Hedge] = std::min(inside.x / 0.7f, inside.y) * Width / PlotsAcross;

    // Distance is counted in cone radii. The value 9 stands for far away, and is what a level
    // without volcanoes has everywhere.
    measures[Crater] = 9;
    for (const Vec4& cone : volcanoes_)
        measures[Crater] =
            std::min(measures[Crater], Length(WorldOf(point) - Vec2(cone)) / cone.z * (1 + 0.15f * patch));
    site.Normal = glm::normalize(Vec3(-slope.x, 1, -slope.y));
    // Reads the patches elsewhere, so that the colour mix does not follow the Patch measure. The
    // two shifts differ by exactly 1 and keep the point within the field.
    site.Blend = 0.5f + 0.55f * patch_(point.x < 0.5f ? point + 0.37f : point - 0.63f) + 0.4f * fine;
    return site;
}

Vec3 Surface::LightAt(Vec2 point, Vec3 normal) const {
    const float height = relief_.Heights(point);
    // Ground above its blurred surroundings sees more sky and hollows see less. The narrow blur
    // finds small dips and the wide one finds valleys.
    const float open = Clamp(1 + (height - near_(point)) * 0.16f + (height - wide_(point)) * 0.016f, 0.55f, 1.12f);
    // Pictures are not linear in light, so the root keeps land under a low sun from going dim.
    const float direct = std::pow(std::max(Dot(normal, toSun_), 0.0f), 0.75f) * sunlight_(point);
    return skyLight_ * (open * (0.6f + 0.4f * normal.y)) + groundLight_ * (open * 1.1f * (1 - normal.y)) +
           sun_ * (direct * (0.7f + 0.3f * open));
}

void Surface::Plant(const LevelRecipe::Line& line, int seed) {
    const Rule rule(line, 5);
    const int frame = IndexIn(PropNames, line.Words.at(2)), rows = static_cast<int>(Width / line.Number(4));
    const float height = line.Number(3);
    std::vector<std::vector<TerrainProp>> planted(rows);
    ForEachRow(rows, [&](int row) {
        // Each row has its own generator and its own list, so the result does not depend on how
        // threads share the rows.
        Rng rng(Rng(seed * 10000 + row).Next());
        for (int column = 0; column < rows; ++column) {
            // One try for each square of the grid. The braces fix the order of the two draws,
            // which call arguments would not.
            const Vec2 point =
                (Vec2(column, row) + Vec2{rng.Real(0, 0.99f), rng.Real(0, 0.99f)}) / static_cast<float>(rows);
            const float ground = relief_.Heights(point);
            if (ground < 0.3f) continue;
            const Site site = SiteAt(point);
            // The weight is the chance of planting, so 0.3 fills about three squares in ten.
            // Equality also skips, so a weight of 0 never plants.
            if (rule.WeightAt(site) <= rng.Real()) continue;
            // Leaning the normal toward the sun lights a prop more like an upright crown than like
            // the ground beneath it.
            const Vec3 light = LightAt(point, glm::normalize(site.Normal + toSun_ * 0.6f));
            // Division by twice the atlas grey leaves room for bright colours: a lit colour of
            // 0.72 is stored as about half of 255. PaintProps multiplies by the same factor when
            // it draws the prop from above.
            const Vec3 tint =
                Lerp(rule.First, rule.Second, site.Blend * 0.5f + rng.Real(0, 0.5f)) * light / (2 * PropGrey);
            const Vec2 place = WorldOf(point);
            planted[row].push_back(
                {{place.x, ground, place.y}, height * rng.Real(0.7f, 1.3f), {glm::min(tint, 1.0f) * 255.0f, frame}});
        }
    });
    for (const auto& row : planted) props_.insert(props_.end(), row.begin(), row.end());
}

Image Surface::Paint(int side) const {
    Image picture = Painted(side, side, [this](Vec2 point) {
        const Site site = SiteAt(point);
        Vec3 color(0);
        // Covers are laid in recipe order, each over the ones before, so later lines win where
        // they apply fully. Glows are added after the light and therefore show in shadow too.
        for (const Rule& cover : covers_)
            if (const float weight = cover.WeightAt(site); weight > 0)
                color = Lerp(color, Lerp(cover.First, cover.Second, site.Blend), weight);
        color *= LightAt(point, site.Normal) * (1 + 0.06f * site.Measures[Fine]);
        for (const Rule& glow : glows_) color += Lerp(glow.First, glow.Second, site.Blend) * glow.WeightAt(site);
        // Highlights roll off, so that sunlit snow keeps its shape.
        return Color(glm::min(color, 0.8f) + 0.2f * glm::tanh(glm::max(color - 0.8f, 0.0f) * 4.0f), 1);
    });
    PaintProps(picture);
    return picture;
}

void Surface::PaintProps(Image& picture) const {
    const Vec2 away = -glm::normalize(Vec2(toSun_.x, toSun_.z));
    // Lays down the shadows first and the crowns in a second pass, so that no shadow darkens a
    // neighbour's crown.
    for (const TerrainProp& prop : props_) {
        Dab(picture, Vec2(prop.Position.x, prop.Position.z) + away * (prop.Height * 0.42f), prop.Height * 0.45f,
            [](Vec3 old) { return old * Vec3(0.62f, 0.66f, 0.74f); });
    }
    for (const TerrainProp& prop : props_)
        Dab(picture, {prop.Position.x, prop.Position.z}, prop.Height * 0.38f,
            [&](Vec3) { return Vec3(prop.Tint) * (2 * PropGrey * 0.92f); });
}

Image Surface::PaintShore(int side) const {
    return Painted(side, side, [this](Vec2 point) {
        const float depth = -relief_.Heights(point), banks = Step(0.15f, 1.1f, broad_(point)) * 0.3f;
        // Red is 1 in shallow water and fades toward the deepest bed, but sandbanks keep it up to
        // 0.3 far from the shore.
        const float shallow = std::max(Step(-LevelRecipe::LandFloor - 1, -1.5f, depth + patch_(point) * 0.9f), banks);
        // Foam is full at the waterline and gone at a depth of 1.2. Green holds what is left after
        // it: with a surf of 1, the waterline gives at most 0.3.
        const float foam = Step(1.2f, 0, depth) * 0.7f * surf_;
        return Color(shallow, 1 - foam - 0.07f * surf_ * Clamp01(patch_(point) + 0.3f), sunlight_(point), 1);
    });
}
