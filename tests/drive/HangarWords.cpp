/*
 * Registers a script word that sets the hangar camera's angle, turned from degrees into radians,
 * and its height, then runs one frame.
 */
#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "game/hangar/HangarCamera.h"
#include "game/hangar/HangarManager.h"

namespace {

const Verb orbitVerb("orbit DEGREES HEIGHT: puts the hangar's camera there", [](const Args& args) {
    HangarManager::Me->HangCamera->PromoAngle = args.Number(0) * DegToRad;
    HangarManager::Me->HangCamera->PromoHeight = args.Number(1);
    HangarManager::Me->HangCamera->Orbit();
    Driver::RunFrame();
});

}  // namespace
