#pragma once

#include "platform/core/Component.h"

/// The flight tuning of a fighter model. The player and the AI read the two turn rates on different scales.
class AbstractFighter : public Component {
public:
    /// Units per second for each point of a fighter's speed in the database.
    static constexpr float SpeedPerRating = 0.1f;

    float NormalSpeed = 30;
    float Acceleration = 100;
    float BrakeAcc = 100;
    float PitchChangeSpeed = 10;
    float RollChangeSpeed = 10;

    /// The acceleration with which this fighter closes in on a wanted speed.
    float AccelerationToward(float wantedSpeed, float speed) const {
        return Clamp(wantedSpeed - speed, -BrakeAcc, Acceleration);
    }
};
