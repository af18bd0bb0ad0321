#pragma once

#include "platform/core/Template.h"

class AbstractMissile;
class TurretBullet;

/// Whose weapon it is. Shots at the player are slower and hit within a smaller radius, so they can be dodged.
enum class Shooter { Player, Fighter, GroundUnit };

Template<TurretBullet> BulletTemplate(Shooter shooter);
Template<AbstractMissile> MissileTemplate(Shooter shooter);
