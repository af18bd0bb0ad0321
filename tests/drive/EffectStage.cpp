/*
 * Shows one combat effect by itself in an empty sky, and gives scripts words for hurting the
 * player and counting particles. showeffect looks a name up in Acts and has the driver start
 * SetStage in place of the game; SetStage builds effects, sky and camera, then hands an actor to
 * the chosen act. An act either plays at the actor's place in the middle of the view or first
 * sends the actor across it with FlyPast. damage works on the live player instead, so it needs a
 * flight in progress.
 */
#include "combat/Player.h"
#include "combat/effects/SpecialEffects.h"
#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "scenes/effects/EffectTemplates.h"
#include "scenes/effects/Emitters.h"
#include "scenes/effects/Looks.h"

namespace {

using Effect = SpecialEffects::EffectName;
using Act = std::function<void(Object& actor)>;

constexpr float Height = 70, FighterSpeed = 16, MissileSpeed = 60, BulletSpeed = 170;
const Vec3 FromBelow{0, -0.15f, -1};

/// Sends the actor across the picture, to be in its middle after `seconds`.
Object& FlyPast(Object& actor, float speed, float seconds, float gravity = 0) {
    // Starts the actor as far back as it will fly in that time: a missile at 60 for 0.6 seconds
    // begins 36 units before the middle.
    actor.GetTransform().Move(WorldRight * -speed * seconds);
    actor.GetTransform().SetLocalEuler({0, 90, 0});
    actor.Add<Tossed>(WorldRight * speed, 0.0f, gravity);
    return actor;
}

// Only makes the act; the effect is put on when the act is called with an actor, which lets the
// table below hold it ready for use.
Act Show(Effect effect) {
    return [effect](Object& actor) { SpecialEffects::PutFXOn(effect, actor); };
}

void Spark(Object& actor) { SpecialEffects::Me->TurretSpark.CloneUnder(actor).SetActive(true); }

void Missile(Object& actor) {
    // FlyPast runs before the smoke is added, so the trail begins at the actor's starting point
    // and not in the middle of the picture.
    AddMissileSmoke(FlyPast(actor, MissileSpeed, 0.6f));
    AddMissileFlame(actor);
}

void Tracers(Object& actor) {
    // Each round is due 0.05 seconds after the one before, which at speed 170 spaces them 8.5
    // units apart. Odd rounds fly 6 units higher and carry the other side's look, so both kinds
    // show in one picture.
    for (int i = 0; i < 8; ++i)
        AddTracer(FlyPast(actor.AddChild("Round", {0, i % 2 * 6, 0}), BulletSpeed, 0.05f * i),
                  i % 2 ? Tracer::Other : Tracer::Own);
}

void Blazes(Object& actor) {
    // The enum's value sets the place: 0 stands at -20, 1 in the middle and 2 at 20.
    for (const Blaze blaze : {Blaze::Smouldering, Blaze::Burning, Blaze::Wrecked})
        AddBlaze(actor.AddChild("Blaze", {20 * static_cast<int>(blaze) - 20, -14, 0}), blaze);
}

const std::map<std::string, Act> Acts{
    {"TurretSpark", Spark},
    {"SmokeBlack", [](Object& actor) { Show(Effect::SmokeBlack)(FlyPast(actor, FighterSpeed, 1.5f, 3)); }},
    {"ExplosionSmall", Show(Effect::ExplosionSmall)},
    {"ExplosionBig", Show(Effect::ExplosionBig)},
    {"ExplosionHuge", Show(Effect::ExplosionHuge)},
    {"ExplosionSmallPlayer", Show(Effect::ExplosionSmallPlayer)},
    {"ExplosionBigPlayer", Show(Effect::ExplosionBigPlayer)},
    {"Flare", [](Object& actor) { Show(Effect::Flare)(FlyPast(actor, FighterSpeed, 1)); }},
    {"Missile", Missile},
    {"Tracers", Tracers},
    {"Blazes", Blazes},
};

void SetStage(const Act& act, float distance) {
    // The order matters: the old scene goes first, and the act comes last because it draws on the
    // effects built here and needs the actor in front of the camera.
    World::ClearScene();
    Object& stage = Object::Create("Effect Stage");
    BuildSpecialEffects(stage);
    stage.Add<Environment>();
    // At a distance of 100 the camera stands 15 units below the actor and 100 behind it along z,
    // looking slightly up.
    Object& eye = stage.AddChild("Camera", Vec3(0, Height, 0) + FromBelow * distance);
    eye.Add<Camera>().GetTransform().LookAt({0, Height, 0});
    act(stage.AddChild("Actor", {0, Height, 0}));
}

const Verb effect("showeffect NAME DISTANCE: shows one combat effect in an empty sky, in place of the game",
                  [](const Args& args) {
                      // Acts.at is evaluated before SetStage begins, so an unknown name throws
                      // while the old scene is still there.
                      Driver::LaunchInstead([&] { SetStage(Acts.at(args.Text(0)), args.Number(1)); });
                  });

const Verb damage("damage SHARE: hits the player's fighter as a missile does, for that share of its full health",
                  [](const Args& args) {
                      Player& player = *Player::Me;
                      SpecialEffects::ShowFXOn(Effect::ExplosionSmallPlayer, player.GetObject(),
                                               player.GetTransform().Forward() * player.Speed * 0.3f);
                      // The share is of full health, not of what is left: 0.25 with a maximum of
                      // 1000 asks for 250 points at any time.
                      player.ApplyDamage(nullptr, nullptr, args.Number(0) * player.MyProps.MaxHitpoint, -1);
                  });

const Probe particles("particles: how many are alive; none unless pictures are drawn", [](const Args&) {
    // The running systems all add to one list, so its size at the end is the total.
    std::vector<Speck> specks;
    for (const ParticleSystem* system : ParticleSystem::Running()) system->Collect(specks);
    return std::to_string(specks.size());
});

}  // namespace
