/*
 * Fires the gun, missiles, salvos and flares and calls in support, as buttons, timers and stock
 * allow. OnStep advances the timers and asks Fires about each weapon; the method it then calls
 * does the launch, takes from the stock and, for most weapons, reports the shot in online
 * operations. ResetFromDatabase has to run after the slot numbers and the player's fighter are
 * chosen, since it reads both. A salvo goes on in sequences after its trigger, sharing the target
 * list and the indices kept here.
 */
#include "combat/PlayerWeapons.h"

#include "combat/AIForce.h"
#include "combat/AbstractMissile.h"
#include "combat/InputControls.h"
#include "combat/Player.h"
#include "combat/PlayerFighter.h"
#include "combat/TurretBullet.h"
#include "combat/WeaponSlot.h"
#include "combat/effects/SpecialEffects.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/HangarMissile.h"
#include "game/MissionManager.h"
#include "net/RealtimeManager.h"
#include "platform/render/ParticleSystem.h"
#include "ui/hud/WidgetStrike.h"

namespace {

constexpr float LockRangePerRadar = 100;
constexpr float GunSpread = 0.2f, GunHeadStart = 0.01f, GunShake = 0.002f;
constexpr int SalvoSize = 4;
// The missiles of a full salvo leave 0.5, 0.7, 0.9 and 1.1 seconds after the trigger.
constexpr float SalvoDelay = 0.5f, SalvoSpacing = 0.2f, SalvoMarkSeconds = 5;
constexpr float FlareDelays[] = {0, 0.2f, 0.4f, 0.6f};
/// The share of the reload for which a hardpoint stays bare.
constexpr float BareHardpoint = 0.5f;

// Returns a reference, so that Spend changes the client's own stock.
int& Ammo(int weapon) { return GameManager::Client->AmmoOf(weapon); }

void ShowStock() {
    if (WidgetStrike::Me) WidgetStrike::Me->UpdateGUIInfo();
}

void Spend(int weapon) {
    --Ammo(weapon);
    ShowStock();
}

/// An empty slot does not reload.
void Reload(float& timer, int weapon) {
    if (Ammo(weapon) > 0) timer += Time::Delta();
}

/// Whether a weapon fires in this step; if so, its timer starts again.
bool Fires(bool buttonDown, int weapon, float& timer, float interval) {
    if (!buttonDown || Ammo(weapon) <= 0 || timer < interval) return false;
    // Time beyond the interval is not carried over: with an interval of 0.05 and steps of 0.02, a
    // held button fires on every third step, 0.06 seconds apart.
    timer = 0;
    return true;
}

/// Launches from the hardpoint after `index`, and moves `index` on to it.
void LaunchFromNext(const Template<AbstractMissile>& missile, const std::vector<Handle<Transform>>& hardpoints,
                    const std::vector<Handle<HangarMissile>>& mounts, size_t& index, Instrument* goal, int weapon) {
    // There must be at least one hardpoint. The index moves before it is used, so after a reset to
    // 0 the first launch is from hardpoint 1, if there is one.
    index = (index + 1) % hardpoints.size();
    const Transform& hardpoint = *hardpoints[index];
    missile.Clone(hardpoint.Position(), hardpoint.Rotation()).FireMissile(*Player::Me, goal, weapon);
    mounts[index]->Hide(CommonDB::Missiles.at(weapon).ReloadDur * BareHardpoint);
}

void ReportShot(WeaponSlot slot, const std::string& targetId) {
    if (MissionManager::IsOnlineOperation())
        RealtimeManager::SendShot(Player::Me->MyPilot->id, static_cast<int>(slot), targetId);
}

std::string TargetId(const AIForce* target) { return target ? target->MyPilot->id : "null"; }

}  // namespace

void PlayerWeapons::ResetFromDatabase() {
    Me = this;
    myFighter_ = Player::Me->MyFighter;
    // The gun is placed by the fighter's present pose, so the model has to be chosen and levelled
    // before this.
    Turret->SetPosition(myFighter_->TurretPos->Position());
    Turret->SetRotation(myFighter_->TurretPos->Rotation());

    TurretInterval = CommonDB::Missiles.at(Player::Slot1UID).ReloadDur;
    PrimInterval = CommonDB::Missiles.at(Player::Slot2UID).ReloadDur;
    SecInterval = CommonDB::Missiles.at(Player::Slot3UID).ReloadDur;
    LockRange = CommonDB::Fighters.at(Player::FighterUID).Radar * LockRangePerRadar;
    ShowGunFiring(false);

    // Full timers make these weapons ready at once. The salvo alone starts at 0 and has to reload
    // first.
    TurretTimer = TurretInterval;
    PrimMissleTimer = PrimInterval;
    SecMissleTimer = 0;
    SupportTimer = SupportInterval;
    AntMissileTimer = AntMissileInterval;
    // A salvo cut short by the end of a flight would otherwise leave the camera drawn in.
    SecCamEffPercent = 0;
    PrimMissileIdx = SecMissileIdx = 0;
    InputControls::ReleaseButtons();
    ShowStock();
}

void PlayerWeapons::OnStep() {
    if (GameManager::GameMode != GameMODE::Strike) return ShowGunFiring(false);
    const int gun = Player::Slot1UID, missile = Player::Slot2UID, special = Player::Slot3UID;
    // These two run on even with nothing in stock, unlike the three timers below.
    SupportTimer += Time::Delta();
    AntMissileTimer += Time::Delta();
    Reload(TurretTimer, gun);
    Reload(PrimMissleTimer, missile);
    Reload(SecMissleTimer, special);

    ShowGunFiring(InputControls::TurretButtonDown && Ammo(gun) > 0);
    if (Fires(InputControls::TurretButtonDown, gun, TurretTimer, TurretInterval)) ShootTurret(gun);
    if (Fires(InputControls::PrimMissleButtonDown, missile, PrimMissleTimer, PrimInterval)) LaunchPrimMissile(missile);
    if (Fires(InputControls::SecMissleButtonDown, special, SecMissleTimer, SecInterval)) LaunchSecMissile(special);

    // Joined to the button rather than tested afterwards, so that a call with a full wing does not
    // restart the timer.
    const bool wingHasRoom = MissionManager::RemainingSupports() < GameManager::MaxSupportCount;
    if (Fires(InputControls::CallSupport && wingHasRoom, GameManager::SupportID, SupportTimer, SupportInterval))
        CallSupport();
    if (Fires(InputControls::AntiMissile, GameManager::AntiMissileID, AntMissileTimer, AntMissileInterval))
        LaunchFlare();
}

void PlayerWeapons::ShowGunFiring(bool firing) {
    TurretMuzzleEffect->SetActive(firing);
    // One particle for each shot: an interval of 0.1 gives a rate of 10. An interval shorter than
    // a step counts as a step, since OnStep fires at most one shot each time.
    TurretShells->Rate = TurretBallestics->Rate = firing ? 1 / std::max(TurretInterval, Time::DefaultStep) : 0;
}

void PlayerWeapons::ShootTurret(int turretMissileNo) {
    Player& player = *Player::Me;
    const TurretBullet::Shot shot{.Sender = player,
                                  .TurretId = turretMissileNo,
                                  .Damage = CommonDB::Missiles.at(turretMissileNo).Damage,
                                  .Position = Turret->Position(),
                                  .Rotation = Turret->Rotation() * FromEuler(Random::InCube() * GunSpread),
                                  .GoalBody = player.LockedEnemy,
                                  .PlayerFiredMe = true};
    TurretBullet::Fire(SampleBullet, shot, GunHeadStart);
    TurretFired.Raise();
    // Set rather than added to, so that steady fire does not build up the shake.
    player.CamHitNoise = GunShake;
    Spend(turretMissileNo);
    ReportShot(WeaponSlot::Gun, TargetId(player.LockedEnemy));
}

void PlayerWeapons::LaunchPrimMissile(int primMissileNo) {
    AIForce* locked = Player::Me->LockedEnemy;
    // Before the lock is complete the missile still leaves, but with no goal.
    const bool guided = locked && locked->LockTimePassed >= Player::Me->LockDuration;
    LaunchFromNext(PrimMissile, myFighter_->PrimMissilePos, myFighter_->PrimMissiles, PrimMissileIdx,
                   guided ? locked : nullptr, primMissileNo);
    Spend(primMissileNo);
    ReportShot(WeaponSlot::Missile, TargetId(locked));
}

void PlayerWeapons::LaunchSecMissile(int secMissileNo) {
    RefreshEnemyInsightList();
    // With 3 left, 3 are launched. The stock is not taken here but by each missile as it leaves.
    const int count = std::min(Ammo(secMissileNo), SalvoSize);
    for (int i = 0; i < count; ++i) StartSequence(LunchOneMissile(SalvoDelay + SalvoSpacing * static_cast<float>(i)));
    StartSequence(SecMissileCamEffect());
}

void PlayerWeapons::RefreshEnemyInsightList() {
    const Player& player = *Player::Me;
    // The list is a snapshot for the whole salvo, taken at the trigger and not when each missile
    // leaves.
    AllInsightEnemies.clear();
    for (AIForce* enemy : MissionManager::HostilesOf(*player.MyPilot))
        if (enemy->IsInsight && SqrLength(enemy->Position() - player.Position()) < LockRange * LockRange)
            AllInsightEnemies.push_back(enemy);
}

Sequence PlayerWeapons::LunchOneMissile(float delay) {
    // Read before the wait, so that the missile belongs to the slot as it was at the trigger.
    const int weapon = Player::Slot3UID;
    co_await Seconds(delay);

    AIForce* goal = nullptr;
    if (!AllInsightEnemies.empty()) {
        // Goals are taken in turn: with 2 enemies, 4 missiles go two to each. The index carries
        // over from the last salvo, and the remainder brings it into range if the list is now
        // shorter.
        SecMissileEnemyIdx = (SecMissileEnemyIdx + 1) % AllInsightEnemies.size();
        goal = AllInsightEnemies[SecMissileEnemyIdx];
    }
    if (goal) {
        goal->SecLockTimePassed = SalvoMarkSeconds;
        ReportShot(WeaponSlot::Salvo, TargetId(goal));
    }
    LaunchFromNext(SecMissile, myFighter_->SecMissilePos, myFighter_->SecMissiles, SecMissileIdx, goal, weapon);
    Spend(weapon);
}

Sequence PlayerWeapons::SecMissileCamEffect() {
    const float start = Time::Now();
    for (float progress = 0; progress < 1;) {
        // The effect lasts 1 / adjSecCamEffect.x seconds, so a value of 0.5 gives 2. The last pass
        // may go slightly beyond 1, and the percentage is cleared after it.
        progress = (Time::Now() - start) * adjSecCamEffect.x;
        SecCamEffPercent = curvSecCamEffect(progress) * adjSecCamEffect.y;
        co_await NextFrame();
    }
    SecCamEffPercent = 0;
}

void PlayerWeapons::CallSupport() {
    // Stock is spent only if support was really spawned, though Fires has restarted the timer
    // either way.
    if (MissionManager::Me->SpawnSupport()) Spend(GameManager::SupportID);
}

void PlayerWeapons::LaunchFlare() {
    AbstractMissile::ShakeOff(*Player::Me);
    // The missiles are shaken off at once; the four bursts over 0.6 seconds are only for show and
    // cost one unit of stock together.
    for (const float delay : FlareDelays) CallLater(delay, [this] { ShowFlaresEffect(); });
    Spend(GameManager::AntiMissileID);
    ReportShot(WeaponSlot::Flares, "");
}

void PlayerWeapons::ShowFlaresEffect() {
    SpecialEffects::ShowFXOn(SpecialEffects::EffectName::Flare, GetObject(), Player::Me->Velocity());
}
