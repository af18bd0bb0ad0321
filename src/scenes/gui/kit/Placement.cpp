/*
 * Turns the ways of describing a place into four edges, each a share of the parent plus an offset,
 * and applies them to a widget.
 */
#include "scenes/gui/kit/Placement.h"

Placement::Placement(Vec2 spot, Vec2 offset, Vec2 size) {
    // The spot is anchor and pivot at once: top left, offset (24, -24) and size (200, 64) give x
    // from 24 to 224 and y from -88 to -24.
    const Vec2 low = offset - size * spot, high = low + size;
    left_ = {spot.x, low.x}, bottom_ = {spot.y, low.y}, right_ = {spot.x, high.x}, top_ = {spot.y, high.y};
}

Placement Placement::Free(Vec2 position, Vec2 size) {
    Placement place(Spot::Center, position, size);
    place.free_ = true;
    return place;
}

Placement Placement::Cell(int index, int count, float gap) const {
    const auto edge = [&](int number, float back) {
        const float share = static_cast<float>(number) / static_cast<float>(count);
        // The row is widened by one gap, which each right edge gives back. A width of 632 cut in 3
        // with gap 16 steps by 216, so the cells span 0 to 200, 216 to 416 and 432 to 632.
        return Anchor{Lerp(left_.Relative, right_.Relative, share),
                      Lerp(left_.Absolute, right_.Absolute + gap, share) - back};
    };
    Placement cell = *this;
    cell.left_ = edge(index, 0);
    cell.right_ = edge(index + 1, gap);
    return cell;
}

void Placement::Apply(Widget& widget) const {
    const Rect box{{left_.Absolute, bottom_.Absolute}, {right_.Absolute, top_.Absolute}};
    free_ ? widget.Place(box.Center(), box.Size()) : widget.SetAnchors(left_, bottom_, right_, top_);
}
