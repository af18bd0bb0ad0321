/*
 * Paints the texture of a model, chart by chart through its full surfaces. PaintTexture rasterises
 * the triangles at their places in the texture, hands Painter a Spot for each texel and stores
 * colour with gloss in alpha. Skin takes a base colour and multiplies it by one shade after
 * another, with PanelAt supplying the seams. A finished chart is darkened by ShadeChart and then
 * its margin is filled by SmearEdges, in that order so that the margin gets the shaded colours.
 * Burnt scorches a finished picture and needs the model it was painted for.
 */
#include "Painter.h"

#include <algorithm>

#include "Livery.h"
#include "Noise.h"
#include "Shadow.h"

namespace {

constexpr float SeamDarkness = 0.3f, HingeDarkness = 0.55f, SootDarkness = 0.5f;
constexpr float DeepestShade = 0.16f;

/// The panel that a spot lies on, and how far it is from that panel's edges.
struct Panel {
    float Tone = 0.5f;
    float FromSeam = 1e9f, FromHatch = 1e9f, FromHinge = 1e9f;
    float Stencil = 0;  ///< how much small print covers the spot
};

Panel PanelAt(const Spot& spot, float size) {
    Panel panel;
    const Layout& place = spot.Place;
    const bool wing = spot.On.Seams == Panels::Wing;
    for (const Patch::Cut& cut : spot.On.Cuts) {
        const float inside = std::min(
            {place.Along - cut.Along[0], cut.Along[1] - place.Along, (place.Across - cut.Across) * place.Width});
        // Inside a cut the spot gets a plain tone and the hinge line, without bays or seams.
        // Outside, the nearest hinge is kept, so the line shows on both sides of it.
        panel.FromHinge = std::min(panel.FromHinge, std::abs(inside));
        if (inside > 0) return {.Tone = 0.15f, .FromHinge = inside};
    }

    // Frames or ribs at uneven steps make bays, and each bay is split lengthwise in its own way.
    const int seed = spot.On.Part.size() + (spot.On.Outward.y < 0 ? 20 : 0);
    // The shift stays within 0.3 of a step either way, so neighbouring frames are 0.4 to 1.6 steps
    // apart and can't change places. The side is left out of this hash, so frames meet between top
    // and underside while the splits differ.
    const auto frame = [&](int i) { return (i + 0.6f * Hash(i, spot.On.Part.size()) - 0.3f) * size; };
    int bay = std::floor(place.Along / size);
    // The shift can put a spot one bay away from the plain division: with steps of 1, a spot at
    // 2.1 belongs to bay 1 if frame 2 is at 2.2.
    bay += (place.Along > frame(bay + 1)) - (place.Along < frame(bay));
    const float split = Hash(bay, seed, 1);
    const std::array<float, 5> edges = wing
                                           ? std::array{-1.0f, 0.11f, split < 0.5f ? 0.36f : 0.52f, 0.78f, 2.0f}
                                           : std::array{-0.3f, 0.16f + 0.2f * split, 0.56f, 0.74f + 0.4f * split, 2.0f};
    int strip = 0;
    while (strip < 3 && place.Across > edges[strip + 1]) ++strip;

    const Vec2 low(frame(bay), edges[strip] * place.Width), high(frame(bay + 1), edges[strip + 1] * place.Width);
    const Vec2 at(place.Along, place.Across * place.Width), fromEdge = glm::min(at - low, high - at);
    // The first and last strips of a wing run past the frames in one piece, so they share one tone
    // and have just the lengthwise seam.
    const bool unbroken = wing && (strip == 0 || strip == 3);
    panel.Tone = Hash(unbroken ? 0 : bay, strip, seed);
    panel.FromSeam = unbroken ? fromEdge.y : std::min(fromEdge.x, fromEdge.y);
    if (!unbroken && Hash(bay, strip, seed + 7) < 0.45f && high.y - low.y > 0.25f * size) {
        // Comes to at most 0.36 of the panel to either side of its middle, so a hatch can't reach
        // the seams.
        const Vec2 half = glm::min((high - low) * 0.24f, Vec2(0.2f, 0.14f) * size) * (0.5f + split);
        // The distance to a rectangle with rounded corners, whose absolute value leaves just the
        // outline.
        const Vec2 outside = glm::abs(at - (low + high) / 2.0f) - half + 0.03f * size;
        const float distance = Length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f);
        panel.FromHatch = std::abs(distance - 0.03f * size);
    } else if (!unbroken && Hash(bay, strip, seed + 7) > 0.78f && panel.FromSeam > 0.06f * size) {
        // Two lines of small print start 0.1 of the panel size in from the corner. Hash drops the
        // fractions of its arguments, so a letter has one strength throughout.
        const Vec2 print = (at - low) / size - 0.1f, letter = print / Vec2(0.035f, 0.055f);
        if (print.x > 0 && print.x < 0.2f + 0.15f * split && letter.y > 0 && letter.y < 2)
            panel.Stencil = spot.Cover((0.27f - std::abs(glm::fract(letter.y) - 0.5f)) * 0.055f * size) *
                            Hash(letter.x, letter.y, bay);
    }
    return panel;
}

class Painter {
public:
    explicit Painter(const Airframe& airframe) : airframe_(airframe), livery_(airframe) {}

    Vec4 At(const Spot& spot) const {
        const auto colour = [&](Vec3 otherwise) { return spot.On.Colour.value_or(otherwise); };
        const Layout& place = spot.Place;
        switch (spot.On.Surface) {
            case Finish::Paint: return spot.On.Glass.empty() ? Skin(spot) : Canopy(spot);
            case Finish::Plain: return {colour(Vec3(0.2f)), 0.3f};
            case Finish::Rubber: return {colour(Vec3(0.1f)), 0.04f};
            case Finish::Duct: return {Vec3(Lerp(0.3f, 0.02f, place.Span * 1.8f)), 0};
            case Finish::Metal: return {colour(HeatStained(spot)), 0.65f};
            case Finish::Petals: return {colour(HeatStained(spot) * 0.75f) * Petals(place), 0.55f};
            case Finish::Glow: return {Burner(place), 0};
        }
        return {};
    }

private:
    static Vec3 HeatStained(const Spot& spot) {
        // z counts four times as much as x and y, so the stains form narrow bands one behind
        // another.
        const float stain = Clouds(spot.Position * Vec3(1.5f, 1.5f, 6));
        return Lerp(Vec3(0.3f, 0.32f, 0.38f), Vec3(0.5f, 0.44f, 0.36f), stain * 2.4f - 0.7f);
    }

    static float Petals(const Layout& place) {
        constexpr int Count = 16;
        // fromGap is 0 at a gap and 0.5 in the middle of a petal. At petal 3.1 it is 0.1, which
        // times 9 is already 0.9 of the way to the full tone. Hash uses the whole part, 3, so a
        // petal has a single tone.
        const float petal = place.Across * Count, fromGap = 0.5f - std::abs(glm::fract(petal) - 0.5f);
        return Lerp(0.35f, 0.85f + 0.35f * Hash(petal), fromGap * 9) * Lerp(1.1f, 0.75f, place.Span);
    }

    /// The rings and spokes of the flame holder against the fire behind it.
    static Vec3 Burner(const Layout& place) {
        const float ring = Lerp(0.7f, 1, std::abs(place.Span - 0.38f) * 14);
        const float spokes =
            Lerp(0.72f, 1, 2 * std::abs(std::sin(place.Across * 12 * Pi)) + 2 * place.Span * place.Span);
        const Vec3 fire = Lerp(Vec3(0.3f, 0.07f, 0.03f), Vec3(0.95f, 0.45f, 0.14f), place.Span * 2.6f);
        return Lerp(fire, Vec3(1, 0.86f, 0.66f), place.Span * 1.9f - 0.65f) * ring * spokes;
    }

    /// How much of a line one texel wide covers the spot.
    static float Line(const Spot& spot, float distance) { return Clamp01(1.15f - distance / spot.Texel * 1.1f); }

    Vec4 Skin(const Spot& spot) const {
        const float size = airframe_.PanelSize;
        const Vec3 p = spot.Position / size;
        // A patch with a colour of its own skips the livery, markings included.
        const Vec3 colour = spot.On.Colour ? *spot.On.Colour : livery_.ColourAt(spot);
        // Grime streams aft on what flies, and runs down walls.
        const Vec3 streaks = spot.On.Seams == Panels::Plate ? Vec3(5, 0.6f, 5) : Vec3(6, 6, 0.5f);
        const float grime = Clouds(p * streaks);
        float shade = 0.91f + 0.1f * grime + 0.08f * Noise(p * 0.9f);

        if (spot.On.Seams == Panels::Plate) {
            const Layout& place = spot.Place;
            // Along over Span is the whole length, so both ends count as edges. The line lightens
            // the plate here, where on a seam it darkens.
            const float length = place.Along / std::max(place.Span, 1e-3f);
            const float fromEdge =
                std::min({place.Along, length - place.Along, (0.5f - std::abs(place.Across - 0.5f)) * place.Width});
            shade *= 1 + 0.2f * Line(spot, fromEdge * 0.6f);
        }
        for (const Marker& nozzle : airframe_.Markers) {
            if (nozzle.Radius == 0) continue;
            // Halving z makes the soot reach twice as far fore and aft. It is strongest to about
            // 1.8 radii from the nozzle and gone at about 3.6.
            const float reach = Length((spot.Position - nozzle.Position) * Vec3(1, 1, 0.5f)) / nozzle.Radius;
            shade *= 1 - SootDarkness * grime * Clamp01(2 - reach * 0.55f);
        }
        const bool radome = spot.On.Seams == Panels::Body && spot.Position.z < 0.11f * airframe_.Length;
        if (spot.On.Seams != Panels::None && !radome) {
            const Panel panel = PanelAt(spot, size);
            const float dirt = std::exp(-std::min(panel.FromSeam, panel.FromHinge) / (0.09f * size));
            shade *= (0.96f + 0.08f * panel.Tone) * (1 - 0.14f * dirt * grime);
            // The strongest line wins, so a crossing is no darker than its darkest line.
            shade *= 1 - std::max({0.6f * panel.Stencil, SeamDarkness * Line(spot, panel.FromSeam),
                                   0.75f * SeamDarkness * Line(spot, panel.FromHatch),
                                   HingeDarkness * Line(spot, panel.FromHinge * 0.8f)});
        }
        return {colour * shade, livery_.Gloss * (0.75f + 0.5f * grime)};
    }

    Vec4 Canopy(const Spot& spot) const {
        constexpr float Sill = 0.07f, Frame = 0.045f;
        const std::vector<float>& stations = spot.On.Glass;
        const float z = spot.Position.z, height = airframe_.OutsideFuselage(spot.Position);
        const float inside =
            std::min({z - stations.front(), stations.back() - z - 0.5f * spot.Place.Across, height - Sill});
        float clear = inside;
        for (size_t i = 1; i + 1 < stations.size(); ++i) clear = std::min(clear, std::abs(z - stations[i]) - Frame);

        // A patch with Glass needs a Colour as well, since it is dereferenced here.
        const Vec3 glass = *spot.On.Colour * Lerp(0.35f, 1.15f, height * 1.8f);
        // The same part without a colour, so that Skin takes the livery and not the tint of the
        // glass. Spot holds a reference, so this patch has to live until Skin returns.
        const Patch painted{.Outward = WorldUp, .Seams = Panels::Body, .Part = spot.On.Part};
        const Vec4 skin = Skin({painted, spot.Position, spot.Normal, spot.Place, spot.Texel});
        const Vec4 framed = Lerp(skin, Vec4(Vec3(skin) * 0.55f, skin.a), spot.Cover(inside + Frame));
        // Alpha 1 also tells ShadeChart that this is glass, whose gloss it then leaves alone.
        return Lerp(framed, Vec4(glass, 1), spot.Cover(clear));
    }

    const Airframe& airframe_;
    Livery livery_;
};

/// Darkens a chart by its occlusion, blurred a little.
void ShadeChart(Picture& texture, const std::vector<float>& open, const Model::Chart& chart) {
    const glm::ivec2 low = chart.Corner, high = low + chart.Size - 1;
    // Clamping keeps the blur from picking up neighbouring charts.
    const auto nearest = [&](int x, int y) { return glm::clamp(glm::ivec2(x, y), low, high); };
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            float sum = 0;
            for (int i = 0; i < 9; ++i) {
                const glm::ivec2 at = nearest(x + i % 3 * 2 - 2, y + i / 3 * 2 - 2);
                sum += open[at.y * texture.Width + at.x];
            }
            const float shade = Lerp(DeepestShade, 1, std::pow(sum / 9, 0.8f));
            texture.At(x, y) *= Vec4(Vec3(shade), texture.At(x, y).a < 0.9f ? shade : 1);
        }
    }
}

void SmearEdges(Picture& texture, const Model::Chart& chart) {
    const glm::ivec2 low = chart.Corner, high = low + chart.Size - 1;
    // Texels of the chart itself map to themselves, so they keep their values while the margin is
    // filled. Pack leaves this margin round each chart, which keeps the writes inside the texture.
    for (int y = low.y - Model::Margin; y <= high.y + Model::Margin; ++y)
        for (int x = low.x - Model::Margin; x <= high.x + Model::Margin; ++x)
            texture.At(x, y) = texture.At(Clamp(x, low.x, high.x), Clamp(y, low.y, high.y));
}

}  // namespace

Picture PaintTexture(const Model& model) {
    const int size = model.Source.TextureSize;
    const Painter painter(model.Source);
    const Occlusion occlusion(model);
    Picture texture(size, size, {0.4f, 0.4f, 0.4f, 0.3f});
    // Starts fully open, so patches that skip the occlusion come through ShadeChart unchanged.
    std::vector<float> open(size * size, 1);
    for (size_t i = 0; i < model.Full.size(); ++i) {
        const Surface& surface = model.Full[i];
        const Patch& patch = *surface.Source;
        // What swings out of the body must not carry the body's shade with it.
        const bool shaded = patch.Surface != Finish::Glow && !patch.Indoors && !patch.Piece.starts_with("wing");
        std::vector<Vec4> layouts;
        for (const Vertex& vertex : surface.Vertices) {
            const Layout layout = patch.LayoutAt(vertex.Parameters.x, vertex.Parameters.y);
            // Across is blended in metres and divided by the blended width afterwards, so a corner
            // where the width shrinks to nothing doesn't pull on the result, whatever its Across.
            layouts.emplace_back(layout.Along, layout.Across * layout.Width, layout.Width, layout.Span);
        }
        for (const Triangle& triangle : surface.Triangles) {
            const auto positions = surface.Corners(triangle, &Vertex::Position);
            const auto normals = surface.Corners(triangle, &Vertex::Normal);
            const auto& [a, b, c] = triangle.Corners;
            const std::array<Vec4, 3> places{layouts[a], layouts[b], layouts[c]};
            Rasterise(surface.Corners(triangle, &Vertex::Texel), size, size, [&](int x, int y, Vec3 weights) {
                const Vec4 place = Blend(places, weights);
                const Spot spot{patch,
                                Blend(positions, weights),
                                glm::normalize(Blend(normals, weights) + 1e-6f),
                                {place.x, place.y / std::max(place.z, 1e-4f), place.z, place.w},
                                1 / model.TexelsPerMetre};
                texture.At(x, y) = painter.At(spot);
                if (shaded) open[y * size + x] = occlusion.OpenAt(spot.Position, spot.Normal);
            });
        }
        ShadeChart(texture, open, model.Charts[i]);
        SmearEdges(texture, model.Charts[i]);
    }
    return texture;
}

Picture Burnt(const Model& model, Picture texture) {
    // Triangles that share an edge may touch the same texel, and reading from the copy keeps it
    // from being burnt twice.
    const Picture clean = texture;
    const float blotch = 0.11f * model.Source.Length;
    for (size_t i = 0; i < model.Full.size(); ++i) {
        const Surface& surface = model.Full[i];
        for (const Triangle& triangle : surface.Triangles) {
            const auto positions = surface.Corners(triangle, &Vertex::Position);
            const auto texels = surface.Corners(triangle, &Vertex::Texel);
            Rasterise(texels, texture.Width, texture.Height, [&](int x, int y, Vec3 weights) {
                const float heat = Clouds(Blend(positions, weights) * Vec3(1, 0.6f, 1) / blotch);
                // Rust sets in above a heat of 0.47 and is complete near 0.6, while charring runs
                // from 0.55 to 0.66, so black patches lie within rusty ones.
                const Vec4 rusted = clean.At(x, y) * Lerp(White, {0.7f, 0.5f, 0.38f, 0.3f}, (heat - 0.47f) * 8);
                texture.At(x, y) = rusted * Lerp(1, 0.25f, (heat - 0.55f) * 9);
            });
        }
        // The margins still hold the unburnt colours until this copies the new ones out.
        SmearEdges(texture, model.Charts[i]);
    }
    return texture;
}
