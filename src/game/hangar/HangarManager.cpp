/*
 * Sets up the hangar and decides which fighter stands in it. Waking starts the pilots' animations,
 * and OnStart builds the missile mounts of all fighters before it shows the first one. Later
 * changes go through ShowFighter, which also tells the camera how far away to stay. Each frame,
 * light cones near the camera are hidden.
 */
#include "game/hangar/HangarManager.h"

#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/HangarMissile.h"
#include "game/hangar/HangarCamera.h"
#include "game/hangar/HangarFighter.h"
#include "platform/core/Animator.h"
#include "ui/GUIManager.h"
#include "ui/hangar/WidgetHome.h"

namespace {

constexpr float SecondPilotDelay = 2;
constexpr float NearestCone = 10;

}  // namespace

void HangarManager::OnWake() {
    Me = this;
    StartSequence(StartPilot(PilotAnims.at(0), 0));
    // The delay keeps the two pilots from moving in step.
    StartSequence(StartPilot(PilotAnims.at(1), SecondPilotDelay));
}

Sequence HangarManager::StartPilot(Handle<Animator> pilot, float delay) {
    co_await Seconds(delay);
    pilot->SetTrigger("Start");
}

void HangarManager::OnStart() {
    for (HangarFighter* fighter : Fighters) {
        fighter->PrimMissiles = BuildMounts(*fighter, fighter->PrimMissilesPos);
        fighter->SecMissiles = BuildMounts(*fighter, fighter->SecondMissilesPos);
    }
    // The home screen asks a moment later; the turntable must not be seen empty meanwhile.
    ShowFighter(GameManager::Client->fighter_id);
    // Must follow ShowFighter, which sets the wanted distance. The camera then starts there
    // instead of gliding in from its old distance.
    HangCamera->PromoCamDist = HangCamera->PromoCamInitDist;
}

std::vector<Handle<HangarMissile>> HangarManager::BuildMounts(HangarFighter& fighter,
                                                              const std::vector<Handle<Transform>>& places) {
    std::vector<Handle<HangarMissile>> mounts;
    for (const Transform* place : places) {
        HangarMissile& mount = SampleMissile.Clone(place->Position(), place->Rotation());
        // As children of the fighter, the mounts are hidden and shown along with it.
        mount.GetObject().SetParent(&fighter.GetObject());
        mount.SetActive(true);
        mounts.push_back(mount);
    }
    return mounts;
}

void HangarManager::UpdateFighterModels() { ShowFighter(GUIManager::Me->WidgetHome->CurrentFighterID); }

void HangarManager::ShowFighter(int index) {
    HangarFighter& chosen = *Fighters.at(index);
    for (HangarFighter* fighter : Fighters)
        if (fighter != &chosen && fighter->IsActive()) fighter->MakeActive(false);
    HangCamera->PromoCamInitDist = chosen.Dist;
    // Also called when the chosen fighter is already on show, so that its mounts take up newly
    // selected missiles.
    chosen.MakeActive(true);
}

void HangarManager::OnFrame() {
    const Vec3 eye = HangCamera->GetTransform().Position();
    // Compares squares to spare the root: a cone 8 units away gives 64, less than 100, and is
    // switched off. It comes back at 10 units.
    for (const Transform* cone : LightCones)
        cone->GetObject().SetActive(SqrLength(cone->Position() - eye) >= NearestCone * NearestCone);
}
