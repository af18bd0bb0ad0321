#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"

class Material;

enum class GroundSkin { GunVehicle, MissileLauncher, RadarPost, GunShip, MissileShip };
inline constexpr int GroundSkinCount = 5;

/// A freshly built land unit or ship. Its origin is on the ground or the water line, and its bow points along +z.
struct GroundModel {
    Object* Root = nullptr;
    /// Turns about its local y, aiming along its +z. A radar's dish turns by itself while the unit lives.
    Transform* Turret = nullptr;
    /// The foam around a ship; null on land. Its material drifts with "_Movement", 0 to 1.
    Object* WaterLine = nullptr;
    std::shared_ptr<Material> Foam;

    /// Switched off at first. Switching one on scorches the model a step further; smoke and fire belong under them.
    /// The last also wrecks it: a ship lists and sinks, a land unit slumps and loses its turret.
    Object *Damaged = nullptr, *Burning = nullptr, *Dead = nullptr;
    float WreckSeconds = 0;  ///< how long the wreck is worth showing

    // In the space of `Root`, which is also its parent's.
    std::vector<Vec3> FirePoints;  ///< three places for smoke and flames
    Vec3 BoxCenter{0}, BoxSize{0};
    bool IsShip = false;
};

/// Builds the unit as a new child of `parent`.
GroundModel BuildGroundModel(Object& parent, GroundSkin skin);
