#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

/// The random source of the effects. It is apart from the game's, so that a change of looks never changes a fight.
inline Rng DecorationRandom{1};

/// `items` must not be empty.
template <class T>
const T& PickAtRandom(const std::vector<T>& items) {
    return items[DecorationRandom.Int(0, static_cast<int>(items.size()))];
}

/// Turns a flash about its own z axis, so that no two shots look alike.
inline void SpinAtRandom(Transform& flash) { flash.Rotate({0, 0, DecorationRandom.Int(0, 360)}); }
