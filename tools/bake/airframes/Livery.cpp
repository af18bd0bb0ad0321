/*
 * Turns an airframe's livery statements into a list of paint functions and runs them over one spot
 * at a time. The constructor builds the list in the order of the statements, and ColourAt passes
 * one colour through it, so a later coat covers an earlier one. The functions hold their own
 * copies of the values they use. Shapes and fills hand a distance that is positive inside to
 * Cover, which makes an edge one texel wide.
 */
#include "Livery.h"

#include <algorithm>
#include <ranges>

#include "Markings.h"
#include "Noise.h"

namespace {

using Coat = std::function<void(const Spot&, Vec3& colour)>;
using Shape = std::function<float(Vec2)>;

/// 1 on the upper surfaces and 0 on the belly.
float Topside(const Spot& spot) {
    // A wing patch counts as top or belly as a whole, by its own Outward and not the spot's
    // normal. It is belly when it faces within about 41 degrees of straight down.
    if (spot.On.Seams == Panels::Wing) return glm::normalize(spot.On.Outward).y > -0.75f;
    return glm::smoothstep(-0.5f, -0.3f, spot.Normal.y);
}

Coat BaseCoat(const Statement& statement) {
    return [top = statement.Colour(0), under = statement.Colour(1)](const Spot& spot, Vec3& colour) {
        colour = Lerp(under, top, Topside(spot));
    };
}

/// Straight-edged shards: the value of the nearest of some scattered points.
float Shards(Vec2 point, int seed) {
    // One point lies in each cell, at the cell's corner plus a hashed offset, so the cell and its
    // eight neighbours are searched.
    const glm::ivec2 cell = glm::floor(point);
    float nearest = 1e9f, value = 0;
    for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
        for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
            const float distance = SqrLength(Vec2(x + Hash(x, y, seed), y + Hash(x, y, seed + 50)) - point);
            if (distance < nearest) nearest = distance, value = Hash(x, y, seed + 99);
        }
    }
    return value;
}

/// How much of a camouflage's `layer` covers a point, given in units of the pattern's size.
using Pattern = float (*)(Vec3 point, int layer);
// The number subtracted is a threshold and the factor sets the sharpness of the edge: blotch goes
// from 0 to 1 within 0.011 of noise, soft within 0.0625. Adding 17 per layer moves to another
// stretch of noise, or the colours would lie on top of one another.
const std::map<std::string, Pattern> Patterns = {
    {"blotch", [](Vec3 p, int layer) { return Clamp01((Clouds(p + 17.0f * layer + 5.0f) - 0.53f) * 90); }},
    {"soft", [](Vec3 p, int layer) { return Clamp01((Clouds(p + 17.0f * layer + 5.0f) - 0.49f) * 16); }},
    {"tiger",
     [](Vec3 p, int layer) {
         // The absolute x sweeps the stripes alike on both sides, and the unequal factors stretch
         // them to over four times as long across as along z.
         const Vec3 swept(p.x * 0.45f, p.y * 0.45f, (p.z - 0.5f * std::abs(p.x) + 0.4f * p.y) * 2);
         return Clamp01((Clouds(swept + 17.0f * layer) - 0.56f) * 60);
     }},
    {"pixel",
     [](Vec3 p, int layer) {
         const Vec3 block = glm::floor(Vec3(p.x, p.y * 0.8f + 0.05f, p.z) * 8.0f);
         return float(Clouds(block / 8.0f + 17.0f * layer) + 0.08f * Hash(block.x, block.y, block.z) > 0.58f);
     }},
    {"splinter",
     [](Vec3 p, int layer) {
         const float across = p.x + p.y * 0.9f, lean = layer % 2 ? 0.8f : -0.7f;
         return float(Shards({(across + lean * p.z) * 1.3f, (p.z - lean * across) * 0.55f}, layer) > 0.62f);
     }},
};

// Word 0 names the pattern, word 1 is its size and the rest are colours, one layer for each. An
// unknown name throws here, while the coat is built.
Coat Camouflage(const Statement& statement) {
    std::vector<Vec3> colours;
    for (size_t i = 2; i < statement.Words.size(); ++i) colours.push_back(statement.Colour(i));
    const Pattern pattern = Patterns.at(statement.Words.at(0));
    return [=, size = statement.Number(1)](const Spot& spot, Vec3& colour) {
        const float topside = Topside(spot);
        for (int layer = 0; topside > 0 && layer < std::ssize(colours); ++layer)
            colour = Lerp(colour, colours[layer], topside * pattern(spot.Position / size + Vec3(0.4f, 0.3f, 0), layer));
    };
}

/// Whether a spot is on one of the parts of a comma-separated list; an empty list means all.
auto PartFilter(const std::string& parts) {
    return [parts](const Spot& spot) { return parts.empty() || parts.find(spot.On.Part) != std::string::npos; };
}

Coat Fill(const Statement& statement) {
    const Vec2 all(-1e6f, 1e6f), slant = statement.Pair("slant", {0, 0}), every = statement.Pair("every", {0, 0});
    const Vec2 x = statement.Pair("x", all), y = statement.Pair("y", all), z = statement.Pair("z", all);
    const Vec2 span = statement.Pair("span", all), chord = statement.Pair("chord", all);
    const Vec2 facing = statement.Pair("facing", all);
    return [=, paint = statement.Colour(0), applies = PartFilter(statement.Text("on"))](const Spot& spot,
                                                                                        Vec3& colour) {
        if (!applies(spot)) return;
        const auto inside = [](Vec2 range, float value) { return std::min(value - range[0], range[1] - value); };
        const Vec3 p(std::abs(spot.Position.x), spot.Position.y, spot.Position.z);
        const float station = p.z - slant[0] * p.x - slant[1] * p.y;
        // Along over Span gives the whole length of the part, which turns fractions into metres: 3
        // m along at 0.5 makes 6 m, so 0.1 inside the range counts as 0.6 m. Close to a Span of 0
        // it can't be divided, and 1 is used.
        const float partLength = spot.Place.Span > 0.01f ? spot.Place.Along / spot.Place.Span : 1;
        float distance =
            std::min({inside(x, p.x), inside(y, p.y), inside(z, station), inside(facing, spot.Normal.y),
                      inside(span, spot.Place.Span) * partLength, inside(chord, spot.Place.Across) * spot.Place.Width});
        // Stripes sit in the middle of each period: with 2 and 0.5 they cover 0.75 to 1.25 of it.
        if (every[0] > 0)
            distance = std::min(distance, every[1] / 2 - std::abs(glm::mod(station + p.x, every[0]) - every[0] / 2));
        colour = Lerp(colour, paint, spot.Cover(distance));
    };
}

/// Paints `shape`, a distance that is positive inside, `radius` large. From above it is mirrored onto both wings with
/// its top toward the nose; from the side it reads correctly on both sides.
Coat Decal(bool fromAbove, Vec3 middle, float radius, Shape shape, Vec3 paint, const std::string& parts) {
    return [=, applies = PartFilter(parts)](const Spot& spot, Vec3& colour) {
        const Vec3 p = spot.Position - middle;
        const Vec2 at =
            fromAbove ? Vec2(std::abs(spot.Position.x) - middle.x, -p.z) : Vec2(spot.Normal.x > 0 ? -p.z : p.z, p.y);
        // The box is much wider than tall so that a row of up to seven digits fits.
        if (std::abs(at.y) > 1.2f * radius || std::abs(at.x) > 5 * radius || !applies(spot)) return;
        // Surfaces nearly edge-on to the view are skipped, as the shape would be drawn out into
        // streaks there. The absolute value lets a mark made from above appear on the underside
        // too.
        if (std::abs(fromAbove ? spot.Normal.y : spot.Normal.x) < 0.4f) return;
        // The shape works in units of the radius, so its result is scaled back to metres for
        // Cover.
        colour = Lerp(colour, paint, spot.Cover(shape(at / radius) * radius));
    };
}

struct Site {
    Vec3 Middle{0};
    float Chord = 0;
};

/// The place on the last right-hand `part` at a fraction of its span, a little ahead of mid-chord.
Site SiteOn(const Airframe& airframe, const std::string& part, float span) {
    constexpr float RootOfChord = 0.68f;
    for (auto it = airframe.Patches.rbegin(); it != airframe.Patches.rend(); ++it) {
        const Patch& patch = *it;
        if (patch.Part != part || patch.Seams != Panels::Wing) continue;
        const float from = patch.LayoutAt(patch.Us.front(), 0).Span, to = patch.LayoutAt(patch.Us.back(), 0).Span;
        // Decal compares the absolute x with the middle, so the middle has to be on the right;
        // that one site serves both wings.
        if (span < from || span > to || patch.At(patch.Us.back(), 0).x < 0) continue;
        const float u = Lerp(patch.Us.front(), patch.Us.back(), (span - from) / (to - from));
        return {patch.At(u, RootOfChord), patch.LayoutAt(u, 0).Width};
    }
    throw std::runtime_error("insignia need a " + part);
}

void AddBadge(std::vector<Coat>& coats, const Statement& statement, bool fromAbove, Vec3 middle, float radius,
              const std::string& parts) {
    const Emblem emblem = EmblemNamed(statement.Words.at(0));
    coats.push_back(Decal(fromAbove, middle, radius, emblem.Field, statement.Colour(1), parts));
    coats.push_back(Decal(fromAbove, middle, radius, emblem.Charge, statement.Colour(2), parts));
}

}  // namespace

Livery::Livery(const Airframe& airframe) {
    for (const Statement& statement : airframe.Livery) {
        const std::string& verb = statement.Verb;
        if (verb == "paint") {
            coats_.push_back(BaseCoat(statement));
            Gloss = statement.Value("gloss", Gloss);
        } else if (verb == "camo") {
            coats_.push_back(Camouflage(statement));
        } else if (verb == "fill") {
            coats_.push_back(Fill(statement));
        } else if (verb == "insignia") {
            const Site wing = SiteOn(airframe, "wing", statement.Value("span", 0.66f));
            const Site fin = SiteOn(airframe, "fin", 0.5f);
            // A chord of 2 gives a radius of 0.54, while 3 would give 0.81 and is held to 0.68.
            AddBadge(coats_, statement, true, wing.Middle, std::min(0.27f * wing.Chord, 0.68f), "wing");
            AddBadge(coats_, statement, false, fin.Middle, std::min(0.21f * fin.Chord, 0.5f), "fin");
        } else if (verb == "badge") {
            AddBadge(coats_, statement, statement.Has("above"), statement.Point(3), statement.Number(6),
                     statement.Text("on"));
        } else {
            // Any other verb ends up here. Digits reach from -1 to 1, so half the given height
            // serves as the radius, and x is 0 because a side view doesn't use it.
            const Shape digits = [text = statement.Words.at(0)](Vec2 at) { return InsideDigits(text, at); };
            coats_.push_back(Decal(false, {0, statement.Number(2), statement.Number(3)}, statement.Number(4) / 2,
                                   digits, statement.Colour(1), statement.Text("on")));
        }
    }
}

Vec3 Livery::ColourAt(const Spot& spot) const {
    Vec3 colour(0.5f);
    for (const Coat& coat : coats_) coat(spot, colour);
    return colour;
}
