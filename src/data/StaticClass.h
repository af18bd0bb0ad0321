#pragma once

#include <utility>
#include <vector>

#include "platform/core/Random.h"

/// Shuffles lists with the game's shared random source, so that a seed repeats the order.
struct StaticClass {
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
            std::swap(list[last], list[Random::Int(0, last + 1)]);
    }
};
