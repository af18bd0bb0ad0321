#pragma once

#include "platform/core/Component.h"

/// Measures how far the device is tilted from the pose in which it was calibrated.
class Accelometer : public Component {
public:
    Handle<Transform> Gravity;
    Handle<Transform> Mobile;  ///< a child of `Gravity`
    Vec3 initG{0};
    float AccH = 0, AccV = 0;  ///< -1 to 1

    void Calibrate();
    /// The same angle in -180..180.
    static float CorrectAngle(float angle) { return DeltaAngle(0, angle); }

private:
    void OnStart() override { Calibrate(); }
    void OnFrame() override;
};
