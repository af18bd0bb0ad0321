#pragma once

#include "platform/core/Animator.h"

/// A pilot who stands about until the trigger "Start", and from then on talks with his hands or listens and nods.
Animator& BuildHangarPilot(Object& parent, Vec3 position, float heading, bool talks);
