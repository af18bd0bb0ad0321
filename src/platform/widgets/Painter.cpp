/*
 * Cuts boxes into triangles, projects them to the screen and appends them to the overlay. Quad may
 * split a sprite into blocks of filled cells, QuadPart trims each piece to the region's content,
 * and Emit drops shapes that have no picture or miss the clip rectangle, then tints the rest.
 * Triangle goes straight to Emit. Vertices are appended in the order of the calls, and each batch
 * covers one unbroken stretch of them.
 */
#include "platform/widgets/Painter.h"

#include <array>
#include <span>

// Maps a point p to 2x - p, so about x = 50 the point 30 goes to 70. Multiplying on the right
// makes the flip act in the widget's own space, before the existing transform.
void Painter::Mirror(float x) { ToScreen *= Compose({2 * x, 0, 0}, NoRotation, {-1, 1, 1}); }

namespace {

/// The part of `rect` at fractions `part` of it, with its own edges kept exact, so that parts that meet share them.
Rect PartOf(const Rect& rect, const Rect& part) {
    const auto at = [&](float fraction, int axis) {
        return fraction <= 0 ? rect.Min[axis] : fraction >= 1 ? rect.Max[axis] : rect.At(Vec2(fraction))[axis];
    };
    return {{at(part.Min.x, 0), at(part.Min.y, 1)}, {at(part.Max.x, 0), at(part.Max.y, 1)}};
}

/// Below this many pixels a side, drawing a sprite cell by cell saves less than its extra triangles cost.
constexpr float LeastCellPixels = 12;

}  // namespace

void Painter::Quad(const AtlasRegion& region, const Rect& box, Color color, const Rect& fraction) {
    if (box.Empty()) return;
    constexpr int Grid = AtlasRegion::Grid;
    const Vec2 pixels = box.Size() * PixelsPerUnit() / float{Grid};
    const bool upright = ToScreen[0].y == 0 && ToScreen[1].x == 0;
    // Drawn in one piece if no cell is empty, if only a fraction is wanted, if the box is turned,
    // or if the cells are too small on the screen to be worth it.
    if (region.Cells == ~uint64_t{0} || fraction != Rect{{0, 0}, {1, 1}} || !upright ||
        std::min(pixels.x, pixels.y) < LeastCellPixels) {
        QuadPart(region, box, color, fraction);
        return;
    }
    // Runs of cells along each row, and a run that repeats in the rows above grows upward instead.
    struct Run {
        int From, To, Bottom;
    };
    // Runs in a row are parted by at least one empty cell, so there are at most half as many runs
    // as columns.
    std::array<Run, Grid / 2> open;
    int opened = 0;
    uint8_t openRow = 0;
    // Draws the open runs as blocks from their bottom row up to, but not including, `top`.
    const auto close = [&](int top) {
        for (const Run& run : std::span(open).first(opened)) {
            const Rect cells{Vec2(run.From, run.Bottom) / float{Grid}, Vec2(run.To, top) / float{Grid}};
            QuadPart(region, PartOf(box, cells), color, cells);
        }
        opened = 0;
    };
    // The extra row past the end counts as empty and so closes the last runs. If rows 2 to 4 all
    // have just columns 1 and 2 filled, row 5 closes a single block over columns 1 to 3 and rows 2
    // to 5, ends excluded.
    for (int row = 0; row <= Grid; ++row) {
        const uint8_t cells = row < Grid ? static_cast<uint8_t>(region.Cells >> (row * Grid)) : 0;
        if (cells == openRow) continue;
        close(row);
        openRow = cells;
        for (int column = 0; column < Grid; ++column) {
            if (!(cells & (1u << column))) continue;
            int to = column;
            while (to < Grid && (cells & (1u << to))) ++to;
            open[opened++] = {column, to, row};
            // The cell at `to` is empty or past the end, so the loop's own step may skip it.
            column = to;
        }
    }
}

void Painter::QuadPart(const AtlasRegion& region, const Rect& box, Color color, const Rect& fraction) {
    // Only the part of the box that shows some of the region's content is drawn.
    Rect kept{{0, 0}, {1, 1}};
    for (int axis = 0; axis < 2; ++axis) {
        const float from = fraction.Min[axis], span = fraction.Max[axis] - from;
        const float low = region.Content.Min[axis], high = region.Content.Max[axis];
        // A span of zero stretches one line of the picture over the whole box, so the axis is kept
        // whole or dropped whole.
        if (span == 0) {
            if (from < low || from > high) return;
            continue;
        }
        // The content's edges, as fractions of the box. A fraction that runs backwards flips the
        // picture, hence the min and max: with content from 0 to 0.25 and a fraction from 1 to 0,
        // the edges are 1 and 0.75, and the last quarter of the box is kept.
        const float a = (low - from) / span, b = (high - from) / span;
        kept.Min[axis] = std::max(std::min(a, b), 0.0f);
        kept.Max[axis] = std::min(std::max(a, b), 1.0f);
        if (kept.Max[axis] <= kept.Min[axis]) return;
    }
    const Rect shown = PartOf(box, kept), part = PartOf(fraction, kept);
    const auto corner = [&](bool right, bool top) {
        return Overlay::Vertex{Project({right ? shown.Max.x : shown.Min.x, top ? shown.Max.y : shown.Min.y}),
                               region.Uv.At({right ? part.Max.x : part.Min.x, top ? part.Max.y : part.Min.y}),
                               {}};
    };
    const Overlay::Vertex a = corner(false, false), b = corner(true, false), c = corner(true, true),
                          d = corner(false, true);
    Emit(region, color, {a, b, c, a, c, d});
}

void Painter::Triangle(const AtlasRegion& region, const Rect& box, Color color, Vec2 a, Vec2 b, Vec2 c) {
    const auto corner = [&](Vec2 at) { return Overlay::Vertex{Project(box.At(at)), region.Uv.At(at), {}}; };
    Emit(region, color, {corner(a), corner(b), corner(c)});
}

void Painter::Emit(const AtlasRegion& region, Color color, std::initializer_list<Overlay::Vertex> vertices) {
    // The bounds are taken after projection, since Clip is compared with screen positions. A shape
    // that is partly inside is kept whole.
    Rect bounds{vertices.begin()->Position, vertices.begin()->Position};
    for (const auto& vertex : vertices) bounds = bounds.Union({vertex.Position, vertex.Position});
    if (!region.Picture || bounds.Intersection(Clip).Empty()) return;

    color = glm::clamp(color * Inherited, 0.0f, 1.0f);
    // The colour is multiplied by its alpha here; under premultiplied blending an alpha of 0 then
    // adds light without dimming what lies behind. The 0.5 rounds to the nearest step.
    const glm::u8vec4 tint(Vec4(Vec3(color) * color.a, Additive ? 0 : color.a) * 255.0f + 0.5f);
    auto& batches = Target->Batches;
    // Only the last batch may grow. Joining an earlier one would break its unbroken stretch of
    // vertices and change the drawing order.
    if (batches.empty() || batches.back().Picture != region.Picture || batches.back().Clip != Clip)
        batches.push_back({region.Picture, Clip, static_cast<int>(Target->Vertices.size()), 0});
    batches.back().Count += static_cast<int>(vertices.size());
    for (const auto& vertex : vertices) Target->Vertices.push_back({vertex.Position, vertex.Uv, tint});
}
