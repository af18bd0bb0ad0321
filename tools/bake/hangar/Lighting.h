#pragma once

#include "bake/hangar/Room.h"

/// Multiplies the vertex colours of the lit meshes by half the light that reaches them, shadows included. The game
/// doubles them again, which leaves room for light brighter than the paint.
void BakeLight(Room& room);
