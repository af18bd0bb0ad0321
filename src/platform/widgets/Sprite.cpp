/*
 * Fits a sprite or texture to the widget's box and sends it to the painter as textured quads or
 * triangles. PaintSprite settles the box, the part of the texture to show and the region to
 * sample, then hands over to one of two painters. A partial clockwise fill goes to PaintSector as
 * a fan of triangles, and everything else to PaintSlices as a grid of up to nine quads.
 */
#include "platform/widgets/Sprite.h"

#include "platform/widgets/Painter.h"

void Sprite::PaintSprite(Painter& painter, const std::string& name) {
    Rect box = Box();
    // Written as a negation so that a fill amount that is not a number draws nothing either.
    if ((name.empty() && !Picture) || box.Empty() || !(FillAmount > 0) || Tint.a <= 0) return;
    const Vec2 size = Picture ? Vec2(Picture->Width(), Picture->Height()) : Atlas::SizeOf(name);
    Rect source{{0, 0}, {1, 1}};
    const Vec2 zoom = box.Size() / size;
    if (Scale == Scaling::Fit) {
        // A 100 by 50 sprite in a 100 by 100 box has zooms 1 and 2; the smaller one gives a box of
        // 100 by 50 about the same centre.
        const Vec2 half = size * std::min(zoom.x, zoom.y) / 2.0f;
        box = {box.Center() - half, box.Center() + half};
    } else if (Scale == Scaling::Cover) {
        // Here the box stays and the texture is cropped. The same sprite gives half = (0.25, 0.5),
        // so the middle half of its width fills the whole box.
        const Vec2 half = zoom / std::max(zoom.x, zoom.y) / 2.0f;
        source = {0.5f - half, 0.5f + half};
    }
    // A sprite with rims is drawn at full detail, since its rims keep their size however large it is drawn.
    AtlasRegion region;
    if (Picture) {
        region = {Picture, {{0, 1}, {1, 0}}, size};
    } else if (Border == Vec4(0) && name != Atlas::Solid) {
        const float shown = Scale == Scaling::Fit ? std::min(zoom.x, zoom.y) : std::max(zoom.x, zoom.y);
        region = Atlas::Sprite(name, size.x * shown * painter.PixelsPerUnit());
    } else {
        region = Atlas::Sprite(name);
    }

    painter.Additive = Additive;
    if (NeverMirrored && painter.IsMirrored()) painter.Mirror(box.Center().x);
    if (FillAmount < 1 && FillDirection == Filling::Clockwise)
        PaintSector(painter, region, box);
    else
        PaintSlices(painter, region, box, source);
}

void Sprite::PaintSlices(Painter& painter, const AtlasRegion& region, const Rect& box, const Rect& source) const {
    const Vec2 low(Border.x, Border.y), high(Border.z, Border.w);
    // In a box smaller than its rims, the rims give way.
    const Vec2 squeeze = glm::min(box.Size() / glm::max(low + high, 1e-3f), 1.0f);
    // The squeeze applies to the drawn edges alone; the texture cuts keep the full rims, so a
    // squeezed rim is shrunk and not cropped.
    const Vec2 edges[] = {box.Min, box.Min + low * squeeze, box.Max - high * squeeze, box.Max};
    const Vec2 cuts[] = {source.Min, source.Min + low / region.Size, source.Max - high / region.Size, source.Max};
    const float amount = Clamp01(FillAmount);
    const Rect filled{box.Min, box.At(FillDirection == Filling::FromBottom ? Vec2(1, amount) : Vec2(amount, 1))};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Rect part{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Rect shown = cell.Intersection(filled);
            // The quad samples the same fraction of the part as is shown of the cell, so a partial
            // fill crops the picture instead of squashing it. Cells without area, such as those of
            // zero rims, are dropped before the division.
            if (!shown.Empty()) painter.Quad(region, shown, Tint, {part.Min, part.At(shown.Size() / cell.Size())});
        }
    }
}

void Sprite::PaintSector(Painter& painter, const AtlasRegion& region, const Rect& box) const {
    const auto rim = [](float turns) {
        const Vec2 direction(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
        // Stretches the direction until its longer axis reaches the edge of the unit square: 0
        // turns gives the top middle (0.5, 1), and 0.125 the top right corner (1, 1).
        return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float Octant = 0.125f;
    // Steps of an eighth put a vertex on each corner passed, so no triangle cuts one off. An
    // amount of 0.3 gives triangles ending at 0.125, 0.25 and 0.3.
    for (float from = 0; from < FillAmount; from += Octant)
        painter.Triangle(region, box, Tint, Spot::Center, rim(from), rim(std::min(from + Octant, FillAmount)));
}
