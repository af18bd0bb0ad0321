#pragma once

#include <array>
#include <string>

#include "game/GameManager.h"
#include "platform/core/Curve.h"
#include "platform/core/Template.h"

class AIForce;
class AudioSource;
class GUIDFC;
class GUITarget;
class Label;
class Sprite;

/// All that is drawn over the world in flight: reticles, target markers, the chase ring and the arrow to the next
/// enemy. It also sounds the lock tones, and tells each unit whether it is on screen.
class GUIFightingHUD : public Component {
public:
    static inline Handle<GUIFightingHUD> Me;

    Handle<Sprite> icnReticle1;  ///< the hit marker
    Handle<Sprite> icnReticle2;  ///< where the gun points
    float Reticle2LerpSpeed = 2;
    Handle<GUIDFC> guiDFC;
    Template<GUITarget> SampleAirTarget, SampleGroundTarget;
    Handle<Label> lblSecondaryReady;
    /// One for each slot of the mission's pools.
    std::array<Handle<GUITarget>, GameManager::MaxAIAirCount> iconAirTargets;
    std::array<Handle<GUITarget>, GameManager::MaxAIGroundCount> iconGroundTargets;
    Color colLocked = White, colSecLocked = White, colNotLocked = White, colSupport = White;
    Curve BlinkCurve;
    Curve curvNameScale, curvNameAlpha;                  ///< over the radar's range divided by the distance
    Handle<Sprite> texGoalIndic;                         ///< drawn pointing up
    Handle<AudioSource> AudDirectBeep, AudNoDirectBeep;  ///< locked, and locking
    /// In the chase view, an arrow to an enemy behind keeps this many degrees either side of straight down free, where
    /// the player's own fighter is drawn.
    float GoalArrowClearBelow = 0;

    // In fractions of the screen.
    Vec2 DFCGUIRelative{0};
    Vec2 IndicPos{0.5f};

    /// Flashes the hit marker.
    static void PlayerHitSth();
    static std::string Dist2string(float dist);

private:
    void OnWake() override;
    /// After the motion, so that the markers sit on what is drawn in this frame.
    void OnAfterMotion() override;

    /// Fractions of the screen, and in z the depth.
    static Vec3 Project(Vec3 point);

    void MoveReticles();
    void PlaceMarkers();
    void PlaceMarker(GUITarget& marker, AIForce& unit, const Transform& body);
    void ColorMarker(GUITarget& marker, const AIForce& unit, float distance);
    /// Where markers bunch, only the foremost of them keep the labels that would overlap.
    void ThinCrowdedLabels();
    void SoundLockTones();
    void PlaceChaseRing();
    void PointGoalArrow();
    /// A direction from the middle of the screen, in fractions, turned out of the sector kept free below.
    Vec2 ClearOfFighter(Vec2 offset) const;

    bool directBeep_ = false, noDirectBeep_ = false;
};
