/*
 * Drives the flight overlay once per frame, after the motion. OnWake builds a fixed set of markers
 * from the templates, and OnAfterMotion then moves the reticles, places the markers, sounds the
 * lock tones, and updates the chase ring and goal arrow. The steps meet in the two beep flags,
 * which are cleared first, raised while markers are colored and read by SoundLockTones, so the
 * markers have to come before the tones. Positions pass through Project and are kept as fractions
 * of the screen.
 */
#include "ui/hud/targets/GUIFightingHUD.h"

#include "combat/AIForce.h"
#include "combat/Player.h"
#include "combat/PlayerWeapons.h"
#include "game/MissionManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "ui/hud/ScreenFractions.h"
#include "ui/hud/targets/GUIDFC.h"
#include "ui/hud/targets/GUITarget.h"

namespace {

constexpr float GunRange = 100;
constexpr float HitMarkerFadeRate = 8;
constexpr float Reloaded = 0.99f;
/// The goal arrow keeps within this fraction of the screen from its middle, and is fully shown at twice that.
constexpr float ArrowReach = 0.25f;
constexpr float ArrowRate = 5;

}  // namespace

void GUIFightingHUD::OnWake() {
    Me = this;
    // One lambda serves both arrays, which differ in length. Markers are made once and start
    // inactive; PlaceMarkers switches them on when their slot holds a living unit in front of the
    // camera.
    const auto makeMarkers = [this](auto& markers, const Template<GUITarget>& sample) {
        for (Handle<GUITarget>& marker : markers) {
            marker = sample.CloneUnder(GetObject());
            marker->Initialize();
            marker->SetActive(false);
        }
    };
    makeMarkers(iconGroundTargets, SampleGroundTarget);
    makeMarkers(iconAirTargets, SampleAirTarget);
    lblSecondaryReady->Alpha = 0;
    icnReticle1->GetTransform().SetLocalScale(Vec3(0));
}

void GUIFightingHUD::PlayerHitSth() {
    if (!Me) return;
    // Setting full size and alpha again restarts the fade in MoveReticles, however far it had got.
    Me->icnReticle1->GetTransform().SetLocalScale(Vec3(1));
    Me->icnReticle1->Alpha = 1;
}

Vec3 GUIFightingHUD::Project(Vec3 point) {
    // Dividing z by 1 leaves the depth as it is, and callers read its sign to tell front from
    // behind.
    return Player::Me->PlayerCamera->WorldToScreen(point) / Vec3(Screen::Size(), 1);
}

void GUIFightingHUD::OnAfterMotion() {
    directBeep_ = noDirectBeep_ = false;
    // The tones are looped, so once the fight is over they must be stopped, not just no longer asked for.
    if (GameManager::GameMode != GameMODE::Strike) return SoundLockTones();
    MoveReticles();
    PlaceMarkers();
    const PlayerWeapons& weapons = *Player::Me->MyWeapons;
    lblSecondaryReady->Alpha = weapons.SecMissleTimer / weapons.SecInterval > Reloaded ? BlinkCurve(Time::Now()) : 0;
    SoundLockTones();
    PlaceChaseRing();
    PointGoalArrow();
}

void GUIFightingHUD::MoveReticles() {
    const Transform& gun = *Player::Me->MyWeapons->Turret;
    // The gun's direction is shown by projecting a point 100 units ahead of it, taken from the
    // drawn pose so that the reticle matches the picture.
    const Vec2 aim = Project(gun.DrawnPosition() + gun.DrawnRotation() * WorldForward * GunRange);
    // Starts from where the reticle is now, so it trails the gun instead of jumping.
    PlaceAtFractions(*icnReticle2, Lerp(FractionsOf(*icnReticle2), aim, Time::Delta() * Reticle2LerpSpeed));

    const float fade = Time::Delta() * HitMarkerFadeRate;
    Transform& hitMarker = icnReticle1->GetTransform();
    hitMarker.SetLocalScale(Lerp(hitMarker.LocalScale(), Vec3(0), fade));
    icnReticle1->Alpha = Lerp(icnReticle1->Alpha, 0, fade);
}

void GUIFightingHUD::SoundLockTones() {
    // The tones would otherwise drone on under the pause menu and the message box.
    if (Time::Scale == 0) directBeep_ = noDirectBeep_ = false;
    if (directBeep_ && !AudDirectBeep->IsPlaying()) {
        AudDirectBeep->Play();
        AudNoDirectBeep->Stop();
    } else if (noDirectBeep_ && !AudNoDirectBeep->IsPlaying()) {
        AudDirectBeep->Stop();
        AudNoDirectBeep->Play();
    } else if (!directBeep_ && !noDirectBeep_) {
        AudDirectBeep->Stop();
        AudNoDirectBeep->Stop();
    }
}

void GUIFightingHUD::PlaceChaseRing() {
    const Player& player = *Player::Me;
    const AIForce* locked = player.LockedEnemy;
    if (!IsAlive(locked)) {
        guiDFC->ShowPercent = 0;
    } else if (locked->Kind == FORCE_KIND::Air) {
        DFCGUIRelative = Lerp(DFCGUIRelative, Vec2(Project(locked->GetTransform().DrawnPosition())), Time::Delta());
        PlaceAtFractions(*guiDFC->wdgMe, DFCGUIRelative);
        // The ring starts to fill only once the lock is complete. With a LockDuration of 2 and a
        // DFCStartDuration of 4, a LockTimePassed of 3 gives 0.25; anything up to 2 clamps to 0.
        guiDFC->ShowPercent = Clamp01((locked->LockTimePassed - player.LockDuration) / player.DFCStartDuration);
    }
}

Vec2 GUIFightingHUD::ClearOfFighter(Vec2 offset) const {
    // The angle is taken in pixels, since fractions would distort it on a screen that is not
    // square. It is 0 straight down and positive to the right.
    const Vec2 pixels = offset * Screen::Size();
    const float fromBelow = std::atan2(pixels.x, -pixels.y) * RadToDeg;
    if (std::abs(fromBelow) >= GoalArrowClearBelow) return offset;
    // It stays on the side where it already is, so that it does not swing across the fighter.
    const float turned = (IndicPos.x >= Spot::Center.x ? GoalArrowClearBelow : -GoalArrowClearBelow) * DegToRad;
    // Only the direction of the result counts, as PointGoalArrow normalizes it. With 40 degrees
    // kept clear, an offset 10 degrees right of straight down becomes 40 degrees left if the arrow
    // is now left of the middle.
    return Vec2(std::sin(turned), -std::cos(turned)) / Screen::Size();
}

void GUIFightingHUD::PointGoalArrow() {
    if (MissionManager::IsOnlineOperation() || MissionManager::RemainingEnemies() == 0) {
        texGoalIndic->Alpha = 0;
        return;
    }
    const Transform* enemy = Player::Me->CandidatedEnemyTrans;
    if (!enemy) return;

    const Vec3 seen = Project(enemy->DrawnPosition());
    const bool behind = seen.z < 0;
    // What is behind the camera projects mirrored about the middle of the screen.
    Vec2 offset = (Vec2(seen) - Spot::Center) * (behind ? -1.0f : 1.0f);
    const float distance = Length(offset);
    if (behind && Player::CamView() == Player::CameraView::ThirdPerson) offset = ClearOfFighter(offset);
    // An enemy behind puts the arrow at full reach, since just its direction matters. Ahead, a
    // distance of 0.1 is kept and 0.4 is cut to 0.25.
    const Vec2 wanted = Spot::Center + Normalized(offset) * (behind ? ArrowReach : std::min(distance, ArrowReach));
    IndicPos = Lerp(IndicPos, wanted, Time::Delta() * ArrowRate);
    PlaceAtFractions(*texGoalIndic, IndicPos);
    // An enemy ahead fades the arrow out as it nears the middle: 0.5 gives 1, 0.375 gives 0.5, and
    // 0.25 or less gives 0.
    texGoalIndic->Alpha = behind ? 1 : Clamp01(distance / ArrowReach - 1);

    // Back in pixels, so that the drawn angle is true. Straight right of the middle gives -90
    // degrees, which turns the upward arrow to the right.
    const Vec2 outward = (IndicPos - Spot::Center) * Screen::Size();
    texGoalIndic->GetTransform().SetLocalEuler({0, 0, std::atan2(-outward.x, outward.y) * RadToDeg});
}
