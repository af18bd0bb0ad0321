#pragma once

#include <array>
#include <memory>
#include <vector>

#include "combat/AbstractFighter.h"

class HangarMissile;
class Material;
class MeshRenderer;
class ParticleSystem;
class Texture;
class Trail;

/// One of the player's fighter models, with everything on it that flight, cameras and weapons need to find.
class PlayerFighter : public AbstractFighter {
public:
    Handle<Transform> FighterModel;  ///< what the evasive roll turns

    Handle<Transform> CamDefaultpos, CamSecPos;    ///< the chase seat, and that of a salvo
    std::array<Handle<Transform>, 2> CamDFCPoses;  ///< for a chased target to the right, and to the left
    std::shared_ptr<Texture> texCockpit;

    Handle<Transform> TurretPos;
    std::vector<Handle<Transform>> PrimMissilePos, SecMissilePos;
    std::vector<Handle<HangarMissile>> PrimMissiles, SecMissiles;

    float MaxElevatorAngle = 10, MaxFlapsAngle = 10;
    std::vector<Handle<Transform>> Elevators, FlapsL, FlapsR;
    std::vector<Vec3> InitElevatorsLocalRot, InitFlapsLLocalRot, InitFlapsRLocalRot;
    Handle<Transform> WingL, WingR;  ///< only on a fighter with swing wings
    std::vector<Handle<Trail>> Trails;
    float PitchExaggeration = 1, RollExaggeration = 1;

    Handle<Object> Smoke, Fire;
    float AftColorMin = 0.2f, AftColorMltplyr = 0.3f, AftMin = 0.3f, AftMltply = 2;
    std::vector<Handle<Transform>> AfterBurners;
    std::vector<Handle<ParticleSystem>> Shocks;
    std::vector<std::shared_ptr<Material>> EngineMaterials, AfterBurnMaterials;

    std::vector<Handle<MeshRenderer>> MeshRenderers;
    std::shared_ptr<Material> MatHQ, MatLQ;
    Quat InitQuaternion = NoRotation;  ///< its rotation at rest

    /// Takes away the marks of an earlier flight, and picks the paint for the graphics quality.
    void ResetLook();
    /// After a jump, so that no trail is drawn across it.
    void ClearTrails();
    /// The rates are the sines of the angles turned in one physics step.
    void DeflectSurfaces(float pitchRate, float rollRate);
    /// `throttle` runs from -1, braking, to 1, boosting.
    void SweepWings(float throttle);
    /// Shows vapour in a hard turn, and while the fighter is well short of the speed that it wants.
    void ShowShocks(float pitchRate, float speed, float wantedSpeed);

private:
    void OnWake() override;
};
