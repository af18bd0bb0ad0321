#include "scenes/templates/MissionObjects.h"

#include "combat/Accelometer.h"
#include "combat/InputControls.h"
#include "game/MissionManager.h"
#include "game/Missions.h"
#include "scenes/effects/EffectTemplates.h"
#include "scenes/models/FighterModel.h"
#include "scenes/templates/AIUnits.h"
#include "scenes/templates/FlightCameras.h"
#include "scenes/templates/PlayerRig.h"

namespace {

void AddFlightInput(Object& object) {
    auto& tilt = object.Add<Accelometer>();
    Object& gravity = object.AddChild("Gravity");
    tilt.Gravity = gravity.GetTransform();
    tilt.Mobile = gravity.AddChild("Mobile").GetTransform();

    auto& controls = object.Add<InputControls>();
    controls.CameraSpeed = 10;
    controls.FastRollSpeed = 1.5f;  // the pace of the bank that the model leans out of
    // The pad's stick counts half in pitch; this brings it near the keys, which stop at full deflection anyway.
    controls.KeyboardScale = 1.7f;
    controls.AccScale = 1.6f;
    controls.EvadeTurnScale = 0.6f;
}

}  // namespace

void BuildMissionManager(Object& object) {
    auto& mission = object.Add<MissionManager>();
    mission.SampleAIAirForce = AIAirForceTemplate();
    mission.SampleAIGroundForce = AIGroundForceTemplate();
    mission.AISkinCount = FighterCount;
    mission.FirstWaveDelay = 4;
    mission.WaveDelay = 6;
    mission.MissionCheckIntrvl = 1;
    mission.AlertIntrvl = 0.25f;
    object.AddChild("Missions").Add<Missions>();
    // The flight input also reads the back key, so it lives where it is never switched off.
    AddFlightInput(object.AddChild("Flight Input"));
}

void BuildStrikeTime(Object& strikeTimeParent) {
    BuildPlayer(strikeTimeParent);
    BuildSpecialEffects(strikeTimeParent.AddChild("Special Effects"));
    BuildKillCinematic(strikeTimeParent);
    BuildFailSafeCamera(strikeTimeParent);
}
