/*
 * Builds what is drawn over the view of the fight, and the radar. AddTargeting puts GUIFightingHUD
 * on the layer and gives it the reticles, chase ring, goal arrow, tones and two marker templates;
 * AddRadar wires a map, its corners and a blip template into GUIRadar. Several widgets start out
 * of sight, by zero scale, zero alpha, being inactive or lying outside the layer, until they are
 * brought in.
 */
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Atlas.h"
#include "scenes/gui/hud/HudParts.h"
#include "ui/hud/GUIRadar.h"
#include "ui/hud/GUIRadarEffect.h"
#include "ui/hud/targets/GUIDFC.h"
#include "ui/hud/targets/GUIFightingHUD.h"
#include "ui/hud/targets/GUITarget.h"

using namespace Theme;

namespace {

const Color Phosphor = Rgb(0x9CFFC4), Hostile = Rgb(0xF02A22);
constexpr int ChaseSegments = 12;
constexpr float RadarSide = 168, RadarUnitsPerMetre = 0.115f;

Template<GUITarget> Marker(const char* sprite) {
    // The template outlives this call, so it captures the pointer by value. The characters are not
    // copied: pass a literal, or a string that lives as long.
    return [sprite](Object& object) -> GUITarget& {
        object.Name = "Marker";
        // A fraction of -1 lies a whole width and height outside the parent's low corner, so a new
        // marker is not seen before it is first placed.
        Around(Vec2(-1), Vec2(0)).Apply(object.Add<Widget>());
        auto& marker = object.Add<GUITarget>();
        marker.icnGrad = AddSprite(object, "Backdrop", "hud_marker_back", Placement::Free({0, 29}, {64, 24}));
        auto& health = AddPlaced<ProgressBar>(object, "Health", Placement::Free({0, 34}, {42, 6}));
        health.SpriteName = Atlas::Solid;
        health.Tint = Faded(Night, 0.8f);
        health.Foreground = AddSprite(health, "Fill", Atlas::Solid, Placement::Fill(1), Text);
        marker.prgsHealth = health;
        marker.icnMain = AddSprite(object, "Frame", sprite, Placement::Free({0, 0}, Vec2(56)));
        marker.icnLocked = AddSprite(object, "Locked", "hud_locked", Placement::Free({0, 0}, Vec2(60)), Hostile);

        Sprite& lock = AddSprite(object, "Lock", "hud_lock", Placement::Free({0, 0}, Vec2(72)), Amber);
        marker.effLock = lock.GetObject().Add<GUIIconLock>();
        // The lock closes in on the target: it starts at 72 * 2.2, about 158, and ends at 72, just
        // around the locked frame of 60.
        marker.effLock->curvScale = Curve::Smooth({{0, 2.2f}, {1, 1}});

        marker.lblName =
            AddLabel(object, "Name", "", TextStyle::Small, Placement::Free({0, 52}, {220, 24}), Align::Center, White);
        marker.lblName->OutlineWidth = 1.6f;
        marker.lblName->FontSize = 18;
        marker.lblDistant =
            Outlined(AddLabel(object, "Distance", "", TextStyle::Small, Placement::Free({0, -38}, {90, 24})));
        marker.lblDistant->FontSize = 18;
        return marker;
    };
}

GUIDFC& AddChaseRing(Widget& layer) {
    Sprite& back = AddSprite(layer, "Chase Ring", "hud_chase_back", Around(Spot::Center, Vec2(200)));
    back.GetTransform().SetLocalScale(Vec3(0));
    auto& ring = back.GetObject().Add<GUIDFC>();
    ring.wdgMe = back;
    ring.icnBack = {back};
    for (int index = 0; index < ChaseSegments; ++index) {
        // The half step puts a joint, not a segment, at the top. The first segment is turned by
        // -15 degrees, which places it at about (21, 79), and the others follow clockwise. Centres
        // 30 degrees apart on a radius of 82 lie some 42 apart, so segments 40 wide leave narrow
        // gaps.
        const Quat turn = AngleAxis(-360 * (static_cast<float>(index) + 0.5f) / ChaseSegments, WorldForward);
        Sprite& segment =
            AddSprite(back, "Segment", "hud_chase_segment", Placement::Free(turn * WorldUp * 82.0f, {40, 16}));
        segment.GetTransform().SetLocalRotation(turn);
        ring.icnPrgrs.push_back(segment);
    }
    ring.colGreen = Green;
    ring.colRed = Hostile;
    // A looping curve has to end on the value it starts with, here 1, or the blinking would jump
    // at the seam.
    ring.BlicnkCurve = Curve::Linear({{0, 1}, {0.15f, 0.6f}, {0.3f, 1}}).Looping();
    return ring;
}

AudioSource& AddTone(Object& object, const char* clip, float volume) {
    auto& tone = object.Add<AudioSource>(clip, volume);
    tone.SilentWhenPaused = true;
    return tone;
}

Template<Sprite> Blip() {
    return [](Object& object) -> Sprite& {
        object.Name = "Blip";
        auto& blip = object.Add<Sprite>();
        // No picture is chosen here, which lets one template serve both aircraft and ground
        // targets.
        blip.SetSize(Vec2(18));
        return blip;
    };
}

}  // namespace

void AddTargeting(Widget& layer, WidgetStrike& screen, Label& salvoReady) {
    auto& hud = layer.GetObject().Add<GUIFightingHUD>();
    hud.guiDFC = AddChaseRing(layer);
    hud.DFCGUIRelative = Spot::Center;

    hud.icnReticle2 = AddSprite(layer, "Reticle", "hud_reticle", Around(Spot::Center, Vec2(80)), Phosphor);
    // The hit marker and the horizon are children of the reticle and move with it, so the reticle
    // has to exist first.
    hud.icnReticle1 = AddSprite(*hud.icnReticle2, "Hit Marker", "hud_hit", Placement::Free({0, 0}, Vec2(110)));
    hud.Reticle2LerpSpeed = 14;
    Sprite& horizon =
        AddSprite(*hud.icnReticle2, "Horizon", "hud_horizon", Placement::Free({0, 0}, {384, 144}), Phosphor);
    horizon.SetActive(false);
    screen.CockpitAlighnment = horizon.GetTransform();

    hud.texGoalIndic = AddSprite(layer, "Goal Arrow", "hud_arrow", Around(Spot::Center, Vec2(56)), Hostile);
    hud.texGoalIndic->Alpha = 0;
    hud.GoalArrowClearBelow = 60;
    hud.lblSecondaryReady = salvoReady;

    hud.SampleAirTarget = Marker("hud_target_air");
    hud.SampleGroundTarget = Marker("hud_target_ground");
    hud.colLocked = Hostile;
    hud.colSecLocked = Amber;
    hud.colNotLocked = Rgb(0xFFE2DC);
    hud.colSupport = Rgb(0x12A2E8);
    hud.BlinkCurve = Curve::Smooth({{0, 1}, {0.45f, 1}, {0.6f, 0.35f}, {0.75f, 1}}).Looping();
    // At 0.4 the name is transparent and at 0.85 of its size; by 0.6 it is opaque and at 0.9.
    hud.curvNameScale = Curve::Linear({{0.4f, 0.85f}, {1, 1}});
    hud.curvNameAlpha = Curve::Linear({{0.4f, 0}, {0.6f, 1}});

    hud.AudDirectBeep = AddTone(layer.GetObject(), "lock_on", 1.0f);
    hud.AudDirectBeep->Loop = true;
    hud.AudNoDirectBeep = AddTone(layer.GetObject(), "lock_seeking", 0.9f);
}

void AddRadar(Widget& parent, WidgetStrike& screen) {
    Sprite& panel = AddPanel(parent, "Radar", {Spot::TopLeft, {HudMargin, -HudMargin}, Vec2(RadarSide)});
    Widget& window = AddGroup(panel, "Window", Placement::Fill(5));
    // Keeps a map larger than the window inside the frame. The window is 168 - 2 * 5 = 158 across,
    // which at 0.115 units a metre shows about 1374 metres.
    window.ClipsChildren = true;
    AddSprite(window, "Face", "hud_radar_face", Placement::Fill());
    auto& sweep = panel.GetObject().Add<GUIRadarEffect>();
    sweep.Radar = AddSprite(window, "Sweep", "hud_radar_sweep", Placement::Free({0, 0}, Vec2(142)), Faded(Cyan, 0.7f));
    sweep.Speed = -120;

    constexpr float MapSide = GUIRadar::AreaSide * RadarUnitsPerMetre;
    Widget& mover = AddGroup(window, "Map Mover", Placement::Free({0, 0}, {0, 0}));
    Sprite& map = AddSprite(mover, "Map", "hud_radar_grid", Placement::Free({0, 0}, Vec2(MapSide)));
    auto& radar = panel.GetObject().Add<GUIRadar>();
    radar.mapMover = mover.GetTransform();
    radar.map = map.GetTransform();
    // The corners are children of the map, so they mark its extent wherever it is moved.
    radar.tranBottomLeft = map.GetObject().AddChild("Bottom Left", {Vec2(-MapSide / 2), 0}).GetTransform();
    radar.tranTopRight = map.GetObject().AddChild("Top Right", {Vec2(MapSide / 2), 0}).GetTransform();
    radar.sprAirBot = radar.sprGroundBot = Blip();
    radar.sprPlayer = AddSprite(map, "Player Blip", "icon_jet", Placement::Free({0, 0}, Vec2(18)));
    screen.Radar = radar;
}
