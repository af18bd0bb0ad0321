/*
 * Builds what the flight display shows in answer to events: a veil and cracks for damage, a wave
 * banner, kill rewards and hit scores, and warnings with sirens. Three functions add these to a
 * layer given by the caller. The parts end up with the object that drives them: the hit manager on
 * the layer, the strike screen or the mission manager. Most of the work here is tuning, by curves,
 * colours and clips; the components play them.
 */
#include "game/MissionManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "scenes/gui/hud/HudParts.h"
#include "ui/hud/GUIMissileWarning.h"
#include "ui/hud/effects/GUIBloodFade.h"
#include "ui/hud/effects/GUIHitEffect.h"
#include "ui/hud/effects/GUIHitScore.h"
#include "ui/hud/effects/GUIHitmanager.h"

using namespace Theme;

namespace {

constexpr int Cracks = 3, CrackPictures = 2;

GUIHitEffect& AddCrack(Widget& layer, int index) {
    Sprite& glass =
        AddSprite(layer, "Crack", Format("hud_crack_{0}", 1 + index % CrackPictures), Around(Spot::Center, Vec2(256)));
    auto& crack = glass.GetObject().Add<GUIHitEffect>();
    crack.texBrokenGlass = glass;
    crack.AudMain = glass.GetObject().Add<AudioSource>("glass_crack", 0.6f);
    crack.ShowCurve = Curve::Smooth({{0, 0.9f}, {0.35f, 0.7f}, {1, 0}});
    return crack;
}

void AddWaveBanner(Widget& layer, WidgetStrike& screen) {
    // Has no size of its own; it is a point 110 below the top edge from which the glow and the
    // emblem are placed.
    Widget& group = AddGroup(layer, "Wave Banner", Around(Spot::Top, Vec2(0), {0, -110}));
    auto& banner = group.GetObject().Add<GUINextWaveEffect>();
    banner.icnGlow = AddSprite(group, "Glow", "glow", Placement::Free({0, 0}, {420, 150}), Amber);
    banner.icnGlow->Additive = true;
    banner.icnMain = AddSprite(group, "Emblem", "", Placement::Free({0, 0}, {208, 65}));
    // A child of the emblem, so it moves and scales with it.
    Sprite& band =
        AddSprite(*banner.icnMain, "Band", "fade_sides", Placement::Free({0, -60}, {520, 54}), Faded(Night, 0.75f));
    AddDivider(band, Placement::Row(0, 2), Amber);
    AddDivider(band, Placement::BottomRow(0, 2), Amber);
    banner.lblText = Outlined(AddLabel(band, "Text", "", TextStyle::Display, Placement::Fill(100, 0, 100, 0)));
    banner.lblText->FontSize = 40;
    banner.SpeedMltplyr = 1.8f;
    // The three curves end together at 5, so a change of length must be made in all of them. The
    // banner shrinks from 1.7 to 0.96 and settles at 1 by 0.8, holds until 4.3, then fades out.
    banner.GlowCurve = Curve::Smooth({{0, 0}, {0.5f, 0.9f}, {1.6f, 0.3f}, {4.2f, 0.3f}, {5, 0}});
    banner.AlphaCurve = Curve::Smooth({{0, 0}, {0.4f, 1}, {4.3f, 1}, {5, 0}});
    banner.ScaleCurve = Curve::Smooth({{0, 1.7f}, {0.5f, 0.96f}, {0.8f, 1}, {4.3f, 1}, {5, 0.9f}});
    group.SetActive(false);
    screen.SampleNextWaveEffect = banner;
    screen.NextWaveClip = "wave_start";
}

void AddKillReward(Widget& layer, WidgetStrike& screen) {
    // The outer group keeps the spot, right of and above the centre. The inner one rests at zero
    // inside it, so it can be moved about without losing that spot.
    Widget& place = AddGroup(layer, "Kill Reward", Around({0.5f, 0.5f}, Vec2(0), {290, 50}));
    Widget& shaken = AddGroup(place, "Shaken", Placement::Free({0, 0}, {0, 0}));
    auto& reward = shaken.GetObject().Add<GUIKillEffect>();
    reward.icnGlow = AddSprite(shaken, "Glow", "glow", Placement::Free({0, 0}, {260, 130}), Amber);
    reward.icnGlow->Additive = true;
    Label& score =
        AddLabel(shaken, "Amount", "", TextStyle::Title, Placement::Free({0, 0}, {220, 56}), Align::Center, Amber);
    score.FontSize = 44;
    reward.lblScore = Outlined(score);
    Outlined(AddLabel(score, "Caption", "%hud_target_destroyed%", TextStyle::Small,
                      Placement::Free({0, -34}, {220, 24}), Align::Center, Text));
    reward.Duration = 1.5f;
    // The amount lands first and lingers: the scale is down to 1 at 0.12, the movement is over at
    // 0.35, the glow is gone at 0.6, and the text begins to fade at 0.8.
    reward.MoveCurve = Curve::Linear({{0, 10}, {0.35f, 0}});
    reward.GlowCurve = Curve::Smooth({{0, 0.9f}, {0.6f, 0}});
    reward.AlphaCurve = Curve::Smooth({{0, 0}, {0.06f, 1}, {0.8f, 1}, {1, 0}});
    reward.ScaleCurve = Curve::Smooth({{0, 1.8f}, {0.12f, 1}});
    shaken.SetActive(false);
    screen.SampleKillEffect = reward;
    screen.KillClip = "kill_reward";
}

// Handed to the screen as a function, unlike the banner and the reward, which are built at once
// and kept switched off.
GUIHitScore& BuildHitScore(Object& object) {
    object.Name = "Hit Score";
    auto& score = object.Add<GUIHitScore>();
    score.lblMain = Outlined(object.Add<Label>());
    score.MovePos = 60;
    score.UpSpeed = 50;
    return score;
}

GUIMissileWarning& AddAlert(Widget& stack, const char* name, const char* text, float down, Color color,
                            const char* clip) {
    Sprite& panel = AddPanel(stack, name, Placement::Free({0, -down}, {340, 42}));
    auto& alert = panel.GetObject().Add<GUIMissileWarning>();
    Sprite& rim = AddPanel(panel, "Rim", Placement::Fill(), PanelStyle::Outline);
    Label& label = AddLabel(panel, "Text", text, TextStyle::Value, Placement::Fill(14, 4, 14, 4));
    // Lists the widgets that blink. The panel behind them is left out, so the text keeps a steady
    // ground.
    alert.wdgAll = {rim, label, AddLabelIcon(label, "icon_warning")};
    alert.colBlink1 = Text;
    alert.colBlink2 = color;
    auto& siren = panel.GetObject().Add<AudioSource>(clip, 0.9f);
    // Looping and starting on wake tie the siren to the alert object, so nothing here has to start
    // it.
    siren.Loop = siren.PlayOnWake = siren.SilentWhenPaused = true;
    return alert;
}

}  // namespace

void AddDamageEffects(Widget& layer) {
    auto& manager = layer.GetObject().Add<GUIHitmanager>();
    Sprite& veil = AddSprite(layer, "Veil", "hud_veil", Placement::Fill());
    auto& fade = veil.GetObject().Add<GUIBloodFade>();
    fade.texMain = veil;
    // Starts and ends at 0.55, so the pulse loops without a step.
    fade.curve = Curve::Smooth({{0, 0.55f}, {0.2f, 1}, {1.1f, 0.55f}}).Looping();
    manager.BloodFade = veil.GetObject();
    // Added after the veil, so that the cracks lie over it.
    for (int index = 0; index < Cracks; ++index) manager.HitEffects.push_back(AddCrack(layer, index));
}

void AddAnnouncements(Widget& layer, WidgetStrike& screen) {
    AddWaveBanner(layer, screen);
    AddKillReward(layer, screen);
    screen.HitScoreLayer = AddGroup(layer, "Hit Scores").GetObject();
    screen.SampleHitScore = BuildHitScore;
}

void AddAlerts(GuiScene& gui, Widget& layer, MissionManager& mission) {
    // Below the wave banner, and above the reticle.
    Widget& stack = AddGroup(layer, "Alerts", Around(Spot::Top, Vec2(0), {0, -222}));
    mission.guiMissileAlert = AddAlert(stack, "Missile Alert", "%hud_alert_missile%", 0, Red, "warning_missile");
    // These two never show together.
    mission.guiLowAltAlert = AddAlert(stack, "Altitude Alert", "%hud_alert_low%", 46, Red, "warning_area");
    // At 46 down, a 42 high panel leaves 4 below the missile alert.
    mission.guiOutsideAlert = AddAlert(stack, "Area Alert", "%hud_alert_outside%", 46, Amber, "warning_area");
    gui.Mirror(stack);
}
