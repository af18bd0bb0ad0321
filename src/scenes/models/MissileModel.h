#pragma once

#include "platform/core/Template.h"

class HangarMissile;

/// The weapons that have a model: five missiles, then five special missiles.
inline constexpr int FirstMissile = 5, LastMissile = 14;
/// Every missile ends this far behind its origin; smoke starts there.
inline constexpr float MissileTailLength = 0.8f;

/// Builds a weapon's model, nose along +z, as a new child of `parent` on the parent's layer. A gun's is an empty
/// object.
Object& BuildMissileModel(Object& parent, int weapon);
/// Makes `object` a mount with a model for each weapon, all switched off.
HangarMissile& BuildHangarMissile(Object& object);
Template<HangarMissile> HangarMissileTemplate();
