#pragma once

#include <functional>

#include "platform/core/Curve.h"
#include "platform/core/Sequence.h"
#include "platform/core/Transform.h"

/// Turns a model once about its own length, step by step, and leaves it level. A `side` of 1 rolls to the right.
/// `eachStep` is told how much of the time has passed, 0 to 1.
Sequence BarrelRoll(Handle<Transform> model, Curve progress, float duration, int side,
                    std::function<void(float)> eachStep = {});
