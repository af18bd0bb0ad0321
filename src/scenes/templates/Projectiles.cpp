#include "scenes/templates/Projectiles.h"

#include "combat/AbstractMissile.h"
#include "combat/TurretBullet.h"
#include "game/Layers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TriggerVolume.h"
#include "scenes/effects/Looks.h"
#include "scenes/models/MissileModel.h"

Template<TurretBullet> BulletTemplate(Shooter shooter) {
    return [shooter](Object& object) -> TurretBullet& {
        object.Name = "Bullet";
        object.Add<TriggerProbe>();
        auto& bullet = object.Add<TurretBullet>();
        // A round is tested on every second step, so it must not cross its hit sphere in two.
        if (shooter == Shooter::Player) {
            bullet.Speed = 240;
            bullet.HitRadius = 7;
            bullet.LifeTime = 1.1f;
            object.Add<AudioSource>("gun_player", 0.7f);
        } else {
            bullet.Speed = 170;
            bullet.HitRadius = 5.5f;
            bullet.LifeTime = shooter == Shooter::GroundUnit ? 2.5f : 1.4f;
        }
        AddTracer(object, shooter == Shooter::Player ? Tracer::Own : Tracer::Other);
        object.SetActive(false);
        return bullet;
    };
}

Template<AbstractMissile> MissileTemplate(Shooter shooter) {
    return [shooter](Object& object) -> AbstractMissile& {
        const bool players = shooter == Shooter::Player;
        object.Name = "Missile";
        object.SetTag(AbstractMissile::Tag);
        object.Layer = players ? Layers::PlayerFighter : Layers::World;

        auto& missile = object.Add<AbstractMissile>();
        // One model serves from the launch on; at ignition it only moves into the world's layer.
        missile.MissileModelsNear = BuildMissileModel;
        missile.OnlineDuration = shooter == Shooter::GroundUnit ? 0.05f : 0.25f;
        missile.Acceleration = players ? 70 : 22;
        missile.Lifetime = shooter == Shooter::GroundUnit ? 9 : 6;
        missile.MisAlignAmount = 6;
        // It is tested on every tenth step, so it must not cross this sphere in a fifth of a second, even head-on.
        missile.ExplosionRadius = players ? 15 : 13;

        const Vec3 tail{0, 0, -MissileTailLength};
        missile.EffSmoke = AddMissileSmoke(object.AddChild("Smoke", tail));
        missile.EffLight = AddMissileFlame(object.AddChild("Flame", tail));
        missile.AudMain = object.Add<AudioSource>("missile_motor").Spatial(25, 350);
        if (players) {
            missile.AudRelease = object.Add<AudioSource>("missile_release");
            missile.AudBeep = object.Add<AudioSource>("missile_lock");
        }
        object.SetActive(false);
        return missile;
    };
}
