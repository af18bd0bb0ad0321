/*
 * Launches gun rounds, flies them and turns a near pass into damage. Fire clones the sample and
 * copies in what the shooter gives, then switches the clone on. From then on OnStep moves it and,
 * on some steps of Strike mode, measures its distance to possible targets. The first hit applies
 * the damage and ends the round; otherwise its lifetime does.
 */
#include "combat/TurretBullet.h"

#include "combat/AIForce.h"
#include "combat/Player.h"
#include "combat/effects/Decoration.h"
#include "combat/effects/SpecialEffects.h"
#include "game/MissionManager.h"
#include "platform/audio/AudioSource.h"
#include "ui/hud/effects/GUIHitmanager.h"

namespace {

// A spark keeps this share of the target's velocity: on a body moving at 100 it drifts at 80.
constexpr float SparkDrift = 0.8f;

}  // namespace

TurretBullet& TurretBullet::Fire(const Template<TurretBullet>& sample, const Shot& shot, float headStart) {
    TurretBullet& bullet = sample.Clone(shot.Position, shot.Rotation);
    Transform& place = bullet.GetTransform();
    // Speed is still the sample's here, as the shooter's is added further down: at 100, a head
    // start of 0.02 puts the round 2 units ahead.
    place.Move(place.Forward() * bullet.Speed * headStart);
    place.SkipInterpolation();

    bullet.TurretId = shot.TurretId;
    bullet.GoalBody = shot.GoalBody;
    bullet.PlayerFiredMe = shot.PlayerFiredMe;
    bullet.Damage = shot.Damage;
    bullet.SenderPilot = shot.Sender.MyPilot;
    bullet.SenderInstrument = shot.Sender;
    bullet.Speed += shot.Sender.Speed;
    bullet.SetActive(true);
    if (auto* sound = bullet.GetComponent<AudioSource>()) {
        sound->Pitch = DecorationRandom.Real(0.9f, 1.1f);
        sound->Play();
    }
    bullet.GetObject().DestroyAfter(bullet.LifeTime);
    return bullet;
}

void TurretBullet::OnStep() {
    GetTransform().Move(GetTransform().Forward() * Speed * Time::Delta());
    if (GameManager::GameMode != GameMODE::Strike) return;
    // The round moves on each step but checks on few: with a setting of 3, on steps 3, 6 and 9.
    if (++FixedUpdateChecker % GameManager::Me->TurretCheckPerFixedUpdate != 0) return;

    if (!PlayerFiredMe) {
        CheckBodyForHit(GoalBody);
        return;
    }
    for (AIForce* enemy : MissionManager::HostilesOf(*SenderPilot))
        if (CheckBodyForHit(enemy)) return;
}

bool TurretBullet::CheckBodyForHit(Instrument* goalBody) {
    // Squared lengths avoid a square root. With a radius of 10, a squared distance of 99 hits and
    // exactly 100 misses.
    if (!goalBody || SqrLength(GetTransform().Position() - goalBody->Position()) >= HitRadius * HitRadius) return false;
    HitGoalBody(*goalBody);
    return true;
}

void TurretBullet::HitGoalBody(Instrument& goalBody) {
    if (&goalBody != Player::Me) {
        SpecialEffects::ShowFXOn(SpecialEffects::EffectName::TurretSpark, goalBody.GetObject(),
                                 goalBody.Velocity() * SparkDrift);
    } else {
        GUIHitmanager::HitTurret();
    }
    goalBody.ApplyDamage(SenderPilot, SenderInstrument, Damage, TurretId);
    // More steps can run before the frame ends, and it must not hit again in those.
    SetActive(false);
    GetObject().Destroy();
}
