#pragma once

#include "bake/world/Field.h"

// Heights are in world units, and the fields span the land's width.

/// Lets rivers shape the land for some rounds. Every point comes to lie above the point that it drains to by a slope
/// that grows with `steepness` and shrinks with the water that passes, which makes branching valleys between sharp
/// ridges. Land at or below 0 is where the water leaves. Returns the area that drains through each point.
Field CarveRivers(Field& heights, const Field& steepness, int rounds);

/// Runs raindrops down the slopes. They cut gullies and leave what they carried at the foot. Returns how much soil
/// each point gained.
Field WashSlopes(Field& heights, float strength);
