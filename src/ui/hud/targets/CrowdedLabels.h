#pragma once

#include <span>

#include "platform/core/Math.h"

class Label;

/// Keeps the labels of bunched markers readable. Given labels in order of precedence, each one that would be drawn
/// over a label kept before it is hidden for this frame; the next placement shows it again.
void HideCrowdedLabels(std::span<Label* const> byPrecedence);

/// The box that a label's characters cover on the screen, in screen points.
Rect InkedRect(Label& label);
