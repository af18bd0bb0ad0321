// The words with which a script sets up what the in-flight screen should show.

#include "combat/InputControls.h"
#include "combat/PlayerWeapons.h"
#include "drive/Verbs.h"
#include "game/level/LevelManager.h"
#include "net/PacketManager.h"
#include "platform/services/Settings.h"
#include "support/Mission.h"
#include "ui/hud/WidgetStrike.h"
#include "ui/hud/effects/GUIHitmanager.h"

namespace {

// Reads three numbers from argument `first` on as a point in the player's axes. The index leaves
// room for arguments ahead of the point: decoy passes 1 because air|ground comes first, teleport
// passes 0.
Vec3 Ahead(const Args& args, size_t first) {
    return FromPlayer({args.Number(first), args.Number(first + 1), args.Number(first + 2)});
}

const Verb decoyVerb("decoy air|ground X Y Z: an unarmed enemy, in the player's own axes", [](const Args& args) {
    // Anything other than "air" gives a ground decoy, a misspelt word too.
    if (args.Text(0) == "air")
        SpawnDecoy(Ahead(args, 1));
    else
        SpawnGroundDecoy(Ahead(args, 1));
});

const Verb moveVerb("teleport X Y Z: moves the player, in his own axes",
                    [](const Args& args) { Player::Me->GetTransform().SetPosition(Ahead(args, 0)); });

const Verb shootDownVerb("shootdown SLOT: the player destroys that fighter of the pool", [](const Args& args) {
    ShootDown(*MissionManager::Me->AIAirForces.at(args.Int(0)), *Player::Me);
});

const Verb shotAtVerb("shotat SLOT: that fighter of the pool launches a missile at the player", [](const Args& args) {
    MissionManager::Me->AIAirForces.at(args.Int(0))->LaunchPrimMissile(Player::Me);
});

const Verb riddleVerb("riddle FRACTION: a bullet leaves the player that much of his health", [](const Args& args) {
    // The fraction is of the greatest health, not of what he has left: with a maximum of 200,
    // riddle 0.25 leaves 50 whatever he had before. The health is written directly, so the hit's
    // effect on the screen has to be asked for by the next call.
    Player::Me->Hitpoint = args.Number(0) * Player::Me->MyProps.MaxHitpoint;
    GUIHitmanager::HitTurret();
});

const Verb reloadVerb("reload: readies the salvo", [](const Args&) {
    PlayerWeapons& weapons = *Player::Me->MyWeapons;
    // A timer that stands at the whole interval counts as a finished wait, so readying means
    // raising it, not clearing it.
    weapons.SecMissleTimer = weapons.SecInterval;
});

const Verb altitudeVerb("altitude HEIGHT: puts the player that far above the ground", [](const Args& args) {
    Vec3 position = Player::Me->Position();
    // The ground is measured at the player's present place, and only the height changes: over
    // terrain at 120, altitude 50 puts him at 170.
    position.y = LevelManager::Me->TerrainY(position) + args.Number(0);
    Player::Me->GetTransform().SetPosition(position);
});

const Verb requestVerb("request PATH: asks the server, as an operation that needs its answer does",
                       [](const Args& args) {
                           PacketManager::AddPacket(Packet::Get(PacketType::Online, args.Text(0), {}));
                       });

const Verb hintsVerb("hints: points out the missile button, as the tutorial does after the first lock",
                     [](const Args&) {
                         // Switches the hint objects on directly, without a lock having happened;
                         // nothing here switches them off again.
                         for (Object* hint : WidgetStrike::Me->tutMissileEffects) hint->SetActive(true);
                     });

const Verb steeringVerb("steering METHOD: takes up that way of steering, 0 to 3", [](const Args& args) {
    // Initialize takes no argument, so the setting must be stored before the call for the new
    // method to be taken up.
    Settings::SetInt("InputMethod", args.Int(0));
    InputControls::Initialize();
});

}  // namespace
