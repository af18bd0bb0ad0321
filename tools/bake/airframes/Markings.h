#pragma once

#include <string>

#include "platform/core/Math.h"

// Markings are distances from their outlines, positive inside, in a square that reaches from -1 to 1 with +y up.

/// The badge of an invented air force: a figure on a field of another colour.
struct Emblem {
    float (*Field)(Vec2);
    float (*Charge)(Vec2);
};

Emblem EmblemNamed(const std::string& name);
/// Stencilled digits in a row, centred.
float InsideDigits(const std::string& text, Vec2 at);
