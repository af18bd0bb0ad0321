#pragma once

#include "platform/core/Component.h"
#include "platform/core/Curve.h"

/// Moves, turns, scales and fades its own object along curves, on unscaled time. Its widget must be a free one.
class GUIMovRotScal : public Component {
public:
    Curve curvMoveX, curvMoveY, curvRot;
    Curve curvScaleX = Curve::Constant(1), curvScaleY = Curve::Constant(1), curvAlpha = Curve::Constant(1);
    /// For each curve, x is its speed and y its amplitude.
    Vec2 MoveX{1}, MoveY{1}, Rot{1}, ScaleX{1}, ScaleY{1}, Alpha{1};

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 initPos_{0};
    float initRot_ = 0;
};
