#pragma once

#include "Airframe.h"

/// A point of a model that is being painted.
struct Spot {
    const Patch& On;
    Vec3 Position, Normal;
    Layout Place;
    float Texel;  ///< its size in metres

    /// 1 well inside an edge and 0 well outside, for a distance that is positive inside.
    float Cover(float distance) const { return Clamp01(distance / Texel + 0.5f); }
};

/// The colours of an airframe: its base coat, camouflage and markings, in the order of the description.
class Livery {
public:
    explicit Livery(const Airframe& airframe);

    Vec3 ColourAt(const Spot& spot) const;
    float Gloss = 0.35f;

private:
    using Coat = std::function<void(const Spot&, Vec3& colour)>;

    std::vector<Coat> coats_;
};
