#pragma once

#include <deque>

#include "platform/core/Curve.h"
#include "platform/core/Roster.h"
#include "platform/render/Gradient.h"

/// A ribbon along the path that its object has flown. It is drawn in one call with the particles.
class Trail : public Roster<Trail> {
public:
    struct Point {
        Vec3 Position;
        float Born;
        Color Tint;
    };

    float Lifetime = 1;  ///< of each point
    float Width = 0.2f;
    Color Tint = White;  ///< of the points laid from now on
    Curve WidthOverLife = Curve::Constant(1);
    Gradient ColorOverLife{{0, White}, {1, Color(1, 1, 1, 0)}};
    float Additive = 0;
    float Spacing = 1;  ///< the least distance between points
    bool Emitting = true;

    void Clear() { points_.clear(); }
    /// Oldest first.
    const std::deque<Point>& Points() const { return points_; }

private:
    void OnEnable() override;
    void OnAfterMotion() override;

    std::deque<Point> points_;
};
