#pragma once

#include "platform/widgets/SpriteParticles.h"
#include "scenes/gui/kit/Kit.h"

// What celebrates a moment. Each plays on game time, from the start, whenever its object is switched on.

/// Sparks that fly out of the place once.
SpriteParticles& AddSparkBurst(Parent parent, const Placement& place, Color color);
/// Motes that keep rising from the place.
SpriteParticles& AddEmbers(Parent parent, const Placement& place, Color color);
/// A flash and a ring that widens from the place's centre.
Widget& AddShockwave(Parent parent, const Placement& place, Color color);

/// Calls `pose` with a fraction that runs from 0 to 1 in `seconds`, after `delay`. `sound` plays as it sets out.
void AnimateOnShow(const Component& widget, float seconds, std::function<void(float)> pose, float delay = 0,
                   std::string sound = "");
/// Lets the widget slam into its place from several times its size. Its pivot should be its centre.
void StampOnShow(Widget& widget, float delay = 0, std::string sound = "");
