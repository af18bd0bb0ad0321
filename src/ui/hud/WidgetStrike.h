#pragma once

#include <array>
#include <queue>

#include "platform/audio/AudioClip.h"
#include "platform/core/Template.h"
#include "ui/MenuWidget.h"
#include "ui/hud/effects/GUIKillEffect.h"
#include "ui/hud/effects/GUINextWaveEffect.h"

class AudioSource;
class Button;
class GUIHitScore;
class GUIKillItem;
class GUIRadar;
class GUISlot;
class GUITypeWrite;
class IncomingMessage;
class ProgressBar;

/// The in-flight screen: gauges, weapon counters, the operation's score panel, and the effects that announce things.
class WidgetStrike : public MenuWidget {
public:
    static inline Handle<WidgetStrike> Me;

    // Gauges
    Handle<Label> lblSpeed, lblAltitude, lblHealth;
    std::vector<Handle<Sprite>> sprHealthes;
    Handle<ProgressBar> prgHealth;
    Color colDefaultHealth = White, colWarningHealth = White, colCriticalHealth = White;
    Handle<Transform> CockpitAlighnment;
    Handle<GUIRadar> Radar;

    // The operations' panels
    Handle<Object> objStory, objEndless, objTeamOnline, objDeathMatch, objNavyOnline, objKillTable;
    std::vector<Handle<Label>> lblScores;
    Handle<Label> lblWaves;
    Handle<Label> lblOurTicket, lblOppTicket;
    Handle<ProgressBar> prgOurTicket, prgOppTicket;
    Handle<Object> effOurTicket, effOppTicket;
    Handle<ProgressBar> prgOurNavy, prgOppNavy;
    Handle<Label> lblOurNavyPrc, lblOppNavyPrc;
    Handle<Label> lblMyName, lblMyScore, lblOppName, lblOppScore;

    // Buttons. A fill covers its button for as long as the button has to wait.
    Handle<GUISlot> Slot1, Slot2, Slot3, SlotSupport;
    Handle<Sprite> fillTurret, fillPrim, fillSec, fillSupport, fillAntiMissile, fillManouver;
    Handle<Label> lblSupportCnt, lblAntiMissileCnt;
    std::vector<Handle<Sprite>> iconSupports;
    Handle<Button> btnPause;
    Handle<Object> btnAnimissileEndless, btnAnimissileOnline;
    Handle<Transform> LeftButtons;

    // The tutorial's
    Handle<IncomingMessage> MissionIncomingMessage;
    Handle<GUITypeWrite> lblMissionObjective;
    Handle<Object> tutHand;
    std::vector<Handle<Object>> tutMissileEffects;

    // Effects
    Handle<GUINextWaveEffect> SampleNextWaveEffect;
    Handle<GUIKillEffect> SampleKillEffect;
    AudioClip NextWaveClip, KillClip;
    Template<GUIKillItem> SampleKillItem;
    Template<GUIHitScore> SampleHitScore;
    Handle<Object> KillFeed, HitScoreLayer;  ///< what the copies of those two go under
    float KillItemDist = -45;
    std::queue<GUINextWaveEffect::NextWaveEffect> NextWaveEffects;
    std::queue<GUIKillEffect::KillEffect> KillEffects;
    std::array<Handle<GUIKillItem>, 10> KillItems;
    std::array<Handle<GUIHitScore>, 30> HitScores;

    void SetData(const std::string& data) override;
    void UpdateGUIInfo() override;
    /// Sets the screen up for the current operation, at every spawn.
    void ResetFromDataBase();

    // These do nothing before the screen has started. Banners and rewards wait their turn.
    static void ShowNextWaveEffect(GUINextWaveEffect::NextWaveID id, const std::string& text);
    static void ShowPlayerKillerEffect(int money);
    static void ShowPlayerHitEffect(int score);
    /// A line for the kill feed; dropped when all lines are in use.
    static void ShowKillEffect(int killerTeam, const std::string& killerName, int killedTeam,
                               const std::string& killedName, int missileIndex);
    /// Flashes the tickets of the side that has just lost one.
    static void ShowTicketLost(bool ours);

    void btnPaused_Clicked();
    void btnManouver_Clicked();
    void btnCam_Clicked();

private:
    void OnStart() override;
    void OnScreenFrame() override;

    void ShowHealth();
    void ShowReloads();
    void ShowScores();
    void ShowFleets();
    void PrepareEffects();
    void StartWaitingEffects();

    Handle<AudioSource> nextWaveAudioSource_, killAudioSource_;
};
