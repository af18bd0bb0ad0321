#include "platform/render/Trail.h"

#include "platform/render/Graphics.h"

namespace {

/// An object that moves further in one frame has been put elsewhere.
constexpr float LongestMove = 60;

}  // namespace

void Trail::OnEnable() {
    Roster::OnEnable();
    Clear();
}

void Trail::OnAfterMotion() {
    if (!Graphics::Available) return;
    const float now = Time::Now();
    // One spent point stays, so that the tail fades out and does not shorten in steps.
    while (points_.size() > 1 && now - points_[1].Born >= Lifetime) points_.pop_front();

    // The first point is clear, or the ribbon would begin with a hard edge.
    const bool shows = Emitting && !points_.empty();
    const Point head{GetTransform().DrawnPosition(), now, shows ? Tint : Color(Vec3(Tint), 0)};
    const size_t count = points_.size();
    if (count > 0 && Distance(points_.back().Position, head.Position) > LongestMove)
        Clear();
    else if (count > 1 && Distance(points_[count - 2].Position, points_.back().Position) < Spacing)
        points_.pop_back();
    points_.push_back(head);
}
