#pragma once

#include "bake/world/Field.h"
#include "scenes/levels/LevelRecipe.h"

/// The shape of a level's land, and what the water did to make it.
struct Relief {
    explicit Relief(const LevelRecipe& recipe);

    Field Heights;  ///< in world units; the sea is at 0
    Field Flow;     ///< the decimal logarithm of the area that drains through a point
    Field Soil;     ///< what the rain left, or below 0 took
};

/// The world's x and z at a point of the fields.
inline Vec2 WorldOf(Vec2 point) { return (point - 0.5f) * LevelRecipe::LandWidth; }
