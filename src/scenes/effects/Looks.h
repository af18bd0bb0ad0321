#pragma once

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"

class MuzzleFlashPlayer;

// The lasting effects of weapons, fighters and ground units. Each furnishes the object that it is given, whose +z is
// the way of flight.

enum class Tracer { Own, Other };
void AddTracer(Object& bullet, Tracer kind);
/// The gas that a gun gives off for as long as the object is switched on.
void AddGunGas(Object& muzzle);
/// The flash, shot by shot, at the player's gun port, whose +z is the way of fire; the glow that it leaves on `paint`
/// around the port; and the smoke that a long burst leaves. `port` is in the model space of the paint's meshes.
MuzzleFlashPlayer& AddGunPort(Object& port, const MaterialPtr& paint);
/// A new child that flashes once each time it is switched on.
Object& AddBotMuzzleFlash(Object& muzzle, float size);

ParticleSystem& AddMissileSmoke(Object& tail);
ParticleSystem& AddMissileFlame(Object& tail);

/// The one material of all afterburners: "_TintColor" colours it and "_Scroll2X" makes it stream.
MaterialPtr AfterburnerMaterial();
/// A flame whose length is the y scale of the transform returned.
Transform& AddAfterburner(Object& nozzle, float radius, const MaterialPtr& material);
/// What shows of a distant fighter's engine. It takes no draw call.
void AddEngineGlow(Object& nozzle, float radius);
Trail& AddWingTrail(Object& wingTip);
/// The long, faint line by which a distant fighter's course can be read.
Trail& AddContrail(Object& tail);
/// Vapour over a wing. The flight model sets its rate and start colour.
ParticleSystem& AddShockVapour(Object& wing);

/// For the player's fighter, and so thin enough to see past from the chase seat.
void AddDamageSmoke(Object& engine);
void AddDamageFire(Object& engine);

enum class Blaze { Smouldering, Burning, Wrecked };
/// Smoke and fire on a ground unit or ship. `seconds` is how long it is fed; 0 for ever.
void AddBlaze(Object& place, Blaze blaze, float seconds = 0);
