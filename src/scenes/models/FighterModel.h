#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"

class Material;
class MeshRenderer;

inline constexpr int FighterCount = 20;

enum class ModelDetail {
    Full,   ///< for the hangar and the player: moving surfaces and a fine texture
    Light,  ///< for everybody else: one draw, of a coarser mesh when far away
};

/// A freshly built fighter, and what a rig needs to find on it. The nose points along +z.
///
/// The transforms are below `Root`. The plain points are in its space, which is also its parent's.
struct FighterModel {
    struct Nozzle {
        Vec3 Position;  ///< the middle of the exit; the flame leaves along -z
        float Radius;
    };

    Object* Root = nullptr;
    std::vector<MeshRenderer*> Renderers;
    /// This copy's own; the renderers start with `MatHQ`. Both take "_Color", a tint, and "_MMultiplier", the glow
    /// inside the nozzles (2 at cruise), so they are the engine materials too.
    std::shared_ptr<Material> MatHQ, MatLQ;

    /// Hinged about their local z: a positive angle raises the nose, or a flap's trailing edge. Full detail only.
    std::vector<Transform*> Elevators, FlapsL, FlapsR;
    /// Null without swing wings. They rest at local Euler y = 90 (left) and 0 (right) and may swing 35 either way.
    Transform *WingL = nullptr, *WingR = nullptr;
    /// Where the middles of the missiles of the second and third slots hang. Full detail only.
    std::vector<Transform*> PrimMissilePos, SecMissilePos;
    /// Where trails start, left then right; they follow swing wings. Full detail only.
    std::vector<Transform*> WingTips;

    Vec3 Muzzle{0};
    std::vector<Nozzle> Nozzles;
    std::vector<Vec3> SparkPoints;
    /// Seats for a chase camera that looks along +z.
    Vec3 ChaseSeat{0}, SalvoSeat{0}, AssistSeats[2] = {};

    Vec3 BoundsMin{0}, BoundsMax{0};  ///< with the gear up
    float GearHeight = 0;             ///< from the origin down to where the wheels touch
    float HangarDistance = 0;         ///< from which a 50 degree view frames it well
};

/// Builds fighter `index` as a new child of `parent`, on the parent's layer.
FighterModel BuildFighterModel(Object& parent, int index, ModelDetail detail);
/// Parks a model of full detail: gear down, engines cold.
void AddLandingGear(FighterModel& model, int index);
