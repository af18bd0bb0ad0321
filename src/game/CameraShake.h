#pragma once

#include "platform/core/Component.h"
#include "platform/core/Curve.h"

/// Shakes a camera along curves, on top of whatever placed it in this frame.
class CameraShake : public Component {
public:
    Curve curvX, curvY;  ///< turns about its own axes
    Vec2 curvProp{0};    ///< their speed, and their amplitude in degrees
    Curve curvPosX, curvPosY;
    Vec2 curvPropPos{0};

private:
    void OnAfterMotion() override;
};
