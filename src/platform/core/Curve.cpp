/*
 * Builds keys with a slope on either side, which `Evaluate` joins by cubic pieces. The other
 * shapes start from `Linear` and change only slopes or the loop flag, so keys must come in order
 * of time.
 */
#include "platform/core/Curve.h"

#include <algorithm>

Curve Curve::Constant(float value) { return Linear({{0, value}}); }

Curve Curve::Linear(std::initializer_list<Vec2> keys) {
    Curve curve;
    for (Vec2 point : keys) {
        Key key{point.x, point.y};
        if (!curve.keys_.empty()) {
            Key& previous = curve.keys_.back();
            const float span = key.Time - previous.Time;
            // Two keys at the same time make a jump, with no slope to divide out.
            previous.SlopeOut = key.SlopeIn = span > 0 ? (key.Value - previous.Value) / span : 0;
        }
        curve.keys_.push_back(key);
    }
    return curve;
}

Curve Curve::Smooth(std::initializer_list<Vec2> keys) {
    Curve curve = Linear(keys);
    for (Key& key : curve.keys_) {
        // The harmonic mean of the two chords keeps the curve between its keys.
        const float product = key.SlopeIn * key.SlopeOut;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. At a peak the product is negative and at an end it
        // is 0, so both become level.
        key.SlopeIn = key.SlopeOut = product > 0 ? 2 * product / (key.SlopeIn + key.SlopeOut) : 0;
    }
    return curve;
}

Curve Curve::EaseOut() {
    Curve curve = EaseInOut();
    curve.keys_.front().SlopeOut = 2;
    return curve;
}

Curve Curve::Looping() const {
    Curve curve = *this;
    curve.loops_ = true;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const Key &first = keys_.front(), &last = keys_.back();
    if (loops_ && last.Time > first.Time) time = first.Time + Repeat(time - first.Time, last.Time - first.Time);
    // Written as a negation so that a NaN time also stops here.
    if (!(time > first.Time)) return first.Value;
    if (time >= last.Time) return last.Value;

    // The checks above leave a key on both sides, and the one found is strictly later, so `span`
    // is above 0.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::Time);
    const Key &a = next[-1], &b = *next;
    const float span = b.Time - a.Time, t = (time - a.Time) / span, u = 1 - t;
    // When both slopes equal the chord, this reduces to the straight line.
    return a.Value + (b.Value - a.Value) * t * t * (3 - 2 * t) + span * t * u * (a.SlopeOut * u - b.SlopeIn * t);
}
