#pragma once

#include "platform/core/Roster.h"

/// A point of light. Each lit mesh takes the four that reach it best, vertex by vertex; the land takes none.
class Light : public Roster<Light> {
public:
    Color Tint = White;
    float Intensity = 1;
    float Range = 10;  ///< where it has faded to nothing
};
