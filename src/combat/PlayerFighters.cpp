/*
 * Keeps the built fighter models, shows one at a time and runs the evasive roll. SetFighterIndex
 * reuses or builds a model and clears what the last flight left on it. ManouverRoll pays for a
 * roll and starts Co_Roll, which turns the inner model and keeps its side in Evading until it
 * ends.
 */
#include "combat/PlayerFighters.h"

#include "combat/AbstractMissile.h"
#include "combat/BarrelRoll.h"
#include "combat/Player.h"
#include "combat/PlayerFighter.h"
#include "game/HangarMissile.h"
#include "game/MissionManager.h"

namespace {

constexpr float FullEnergy = 0.99f;

void LevelWings(Transform& model) { model.SetLocalEuler(model.LocalEuler() * Vec3(1, 1, 0)); }

}  // namespace

PlayerFighter* PlayerFighters::MyFighter() const {
    return MyFighetrIndex < std::ssize(rigs_) ? rigs_[MyFighetrIndex].Get() : nullptr;
}

void PlayerFighters::SetFighterIndex(int index) {
    // Later calls find the size unchanged and keep the models already built.
    rigs_.resize(Fighters.size());
    for (PlayerFighter* rig : rigs_)
        if (rig) rig->SetActive(false);
    PlayerFighter& rig = rigs_.at(index) ? *rigs_[index] : BuildRig(index);
    MyFighetrIndex = index;
    rig.SetActive(true);

    // The last flight may have ended in the middle of a roll.
    StopSequences();
    // A roll that is stopped midway does not reach its own last line, which would have cleared
    // this.
    Evading = 0;
    LevelWings(rig.GetTransform());
    LevelWings(*rig.FighterModel);
    // A death leaves the holder banked and the closing flight leaves it far ahead. The gun is about to be placed by it.
    GetTransform().SetLocalPosition(Vec3(0));
    GetTransform().SetLocalRotation(NoRotation);

    // Done at each call, because a reused model may still carry the missiles of an earlier choice.
    for (HangarMissile* mount : rig.PrimMissiles) mount->ShowMissile(Player::Slot2UID);
    for (HangarMissile* mount : rig.SecMissiles) mount->ShowMissile(Player::Slot3UID);
}

PlayerFighter& PlayerFighters::BuildRig(int index) {
    PlayerFighter& rig = Fighters[index].CloneUnder(GetObject());
    const auto mountOn = [&](const Transform& hardpoint) -> HangarMissile& {
        HangarMissile& mount = SampleMissile.CloneUnder(hardpoint.GetObject());
        mount.SetActive(true);
        return mount;
    };
    // Mounts are added in the order of the hardpoints, so one index serves both lists when a
    // missile is launched.
    for (const Transform* hardpoint : rig.PrimMissilePos) rig.PrimMissiles.push_back(mountOn(*hardpoint));
    for (const Transform* hardpoint : rig.SecMissilePos) rig.SecMissiles.push_back(mountOn(*hardpoint));
    rigs_[index] = rig;
    return rig;
}

void PlayerFighters::ManouverRoll(int lr) {
    if (MissionManager::Energy < FullEnergy) return;
    MissionManager::Energy = 0;
    Player::Me->DropLock();
    StartSequence(Co_Roll(lr));
}

Sequence PlayerFighters::Co_Roll(int lr) {
    AbstractMissile::ShakeOff(*Player::Me);
    // `lr` must not be 0, which stands for no roll.
    Evading = lr;
    Sequence roll = BarrelRoll(MyFighter()->FighterModel, curvEvade, EvadeTime, lr);
    co_await std::move(roll);
    Evading = 0;
}
