/*
 * Matches one marker to each slot of the mission's unit pools and refreshes it every time
 * PlaceMarkers runs. PlaceMarker projects the unit, reports whether it is in sight, and fills in
 * health, distance and name; ColorMarker then picks the colors and raises the shared flags for the
 * lock tones. When both pools are done, ThinCrowdedLabels sorts what is in view and hides labels
 * that would overlap.
 */
#include "combat/AIAirForce.h"
#include "combat/AIFighter.h"
#include "combat/AIGroundForce.h"
#include "combat/Player.h"
#include "combat/PlayerWeapons.h"
#include "data/CommonDB.h"
#include "game/MissionManager.h"
#include "platform/core/Text.h"
#include "ui/hud/ScreenFractions.h"
#include "ui/hud/targets/CrowdedLabels.h"
#include "ui/hud/targets/GUIFightingHUD.h"
#include "ui/hud/targets/GUITarget.h"

namespace {

// Doubles as a mark: ThinCrowdedLabels leaves out markers that stand exactly here.
const Vec2 OffScreen{-1};
/// A unit nearer than this fraction to an edge of the screen does not count as in sight.
constexpr float SightMargin = 0.05f;
constexpr float MetresPerRadar = 100;
constexpr float BackdropAlpha = 0.8f;
constexpr float LockBegun = 0.01f;

bool IsWellInside(float fraction) { return fraction > SightMargin && fraction < 1 - SightMargin; }

}  // namespace

std::string GUIFightingHUD::Dist2string(float dist) { return Format("{0:N0}", dist); }

void GUIFightingHUD::PlaceMarkers() {
    const MissionManager& mission = *MissionManager::Me;
    for (size_t slot = 0; slot < iconAirTargets.size(); ++slot) {
        if (AIAirForce* fighter = mission.AIAirForces[slot]; IsAlive(fighter))
            PlaceMarker(*iconAirTargets[slot], *fighter, fighter->MyFighter->GetTransform());
        else
            iconAirTargets[slot]->SetActive(false);
    }
    for (size_t slot = 0; slot < iconGroundTargets.size(); ++slot) {
        if (AIGroundForce* unit = mission.AIGroundForces[slot]; IsAlive(unit))
            PlaceMarker(*iconGroundTargets[slot], *unit, unit->GetTransform());
        else
            iconGroundTargets[slot]->SetActive(false);
    }
    // This has to follow the placing, which sets the labels' alpha anew and would bring hidden
    // ones back.
    ThinCrowdedLabels();
}

void GUIFightingHUD::ThinCrowdedLabels() {
    std::array<GUITarget*, GameManager::MaxAIAirCount + GameManager::MaxAIGroundCount> shown;
    size_t count = 0;
    for (auto* markers : {&iconAirTargets, &iconGroundTargets})
        for (Handle<GUITarget>& marker : *markers)
            if (marker->IsActive() && FractionsOf(*marker->wdgMe) != OffScreen) shown[count++] = marker;
    // Just the filled front part is sorted, as the entries from count on are never set.
    std::sort(shown.begin(), shown.begin() + count,
              [](const GUITarget* a, const GUITarget* b) { return a->Precedence < b->Precedence; });

    // A marker's distance goes before its name, and both before those of the markers behind it.
    std::array<Label*, shown.size() * 2> labels;
    for (size_t index = 0; index < count; ++index) {
        labels[index * 2] = shown[index]->lblDistant;
        labels[index * 2 + 1] = shown[index]->lblName;
    }
    // The span ends after the labels written above, two per marker, because the rest of the array
    // is uninitialized.
    HideCrowdedLabels(std::span(labels.data(), count * 2));
}

void GUIFightingHUD::PlaceMarker(GUITarget& marker, AIForce& unit, const Transform& body) {
    const Player& player = *Player::Me;
    const Vec3 seen = Project(body.DrawnPosition());
    // The depth test is needed because a point behind the camera can also project to fractions
    // between 0 and 1.
    unit.IsInsight = seen.z > 0 && IsWellInside(seen.x) && IsWellInside(seen.y);
    marker.effLock->SetActive(!unit.IsOnPlayerTeam());
    marker.effLock->SetPercent(unit.LockTimePassed / player.LockDuration);
    // Sight and lock progress are already updated by now, so they stay current for units behind
    // too. The marker is parked instead of switched off, and with ColorMarker skipped such a unit
    // raises no lock tone.
    if (seen.z <= 0) return PlaceAtFractions(*marker.wdgMe, OffScreen);

    marker.SetActive(true);
    PlaceAtFractions(*marker.wdgMe, seen);
    marker.prgsHealth->SetValue(unit.Hitpoint / unit.MyProps.MaxHitpoint);
    const float distance = Distance(player.Position(), unit.Position());
    const AIForce* locked = player.LockedEnemy;
    // Distances are never negative, so -1 sorts the locked unit first and its labels win over
    // closer ones.
    marker.Precedence = locked == &unit ? -1 : distance;
    marker.lblDistant->Text = Dist2string(distance);
    marker.lblName->Text = unit.MyPilot->Name;

    const float range = CommonDB::Fighters.at(Player::FighterUID).Radar * MetresPerRadar;
    // Above 1 means within radar range. A Radar of 30 gives a range of 3000, so a unit at 1500 has
    // a nearness of 2; the lower bound on the distance avoids dividing by zero.
    const float nearness = range / std::max(distance, 1.0f);
    marker.icnMain->SetActive(distance < range);
    marker.lblName->GetTransform().SetLocalScale(Vec3(curvNameScale(nearness)));
    // Written in each placement, which also undoes the hiding done by HideCrowdedLabels in the
    // last frame.
    marker.lblName->Alpha = curvNameAlpha(nearness);
    ColorMarker(marker, unit, distance);
}

void GUIFightingHUD::ColorMarker(GUITarget& marker, const AIForce& unit, float distance) {
    const Player& player = *Player::Me;
    const bool friendly = unit.IsOnPlayerTeam();
    const bool locked = !friendly && unit.LockTimePassed >= player.LockDuration;
    const bool salvoTarget = unit.SecLockTimePassed > 0;
    // Locked, salvo target and locking are told apart in that order, so an enemy with salvo lock
    // time does not count as locking.
    const bool locking = !friendly && !locked && !salvoTarget && unit.LockTimePassed > LockBegun;
    // The flags gather over the markers with an or, so one unit is enough to raise a tone;
    // OnAfterMotion clears them before the next round.
    directBeep_ |= locked;
    noDirectBeep_ |= locking;

    const Color side = friendly ? colSupport : colLocked;
    marker.lblName->OutlineColor = side;
    marker.icnGrad->Tint = {Vec3(side), BackdropAlpha};
    marker.icnLocked->SetActive(locked);
    // A friend gets colSupport and a locked enemy colLocked, both through side. Being a salvo
    // target shows only while the enemy is not fully locked.
    marker.icnMain->Tint = marker.lblDistant->Tint = friendly || locked ? side
                                                     : salvoTarget      ? colSecLocked
                                                                        : colNotLocked;
    // The distance blinks while a lock builds up within LockRange; otherwise it is reset to fully
    // visible.
    marker.lblDistant->Alpha = locking && distance <= player.MyWeapons->LockRange ? BlinkCurve(Time::Now()) : 1;
}
