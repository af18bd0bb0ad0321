#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Math.h"

/// A function of one number through a few (time, value) keys. Beyond its ends it holds, unless it loops.
class Curve {
public:
    /// The curve that is 0 everywhere.
    Curve() = default;

    static Curve Constant(float value);
    /// Straight lines between the keys.
    static Curve Linear(std::initializer_list<Vec2> keys);
    /// Rounded, level at both ends and at every peak, and never overshooting a key.
    static Curve Smooth(std::initializer_list<Vec2> keys);
    /// Eases from (0, 0) to (1, 1).
    static Curve EaseInOut() { return Smooth({{0, 0}, {1, 1}}); }
    /// Leaves (0, 0) quickly and settles on (1, 1).
    static Curve EaseOut();

    /// The same shape, repeated for ever in both directions.
    Curve Looping() const;

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

private:
    struct Key {
        float Time, Value, SlopeIn = 0, SlopeOut = 0;
    };

    std::vector<Key> keys_;
    bool loops_ = false;
};
