/*
 * Runs the display seen in flight, reading from Player, its weapons and MissionManager.
 * ResetFromDataBase picks the panels that suit the operation. While the game is in Strike mode,
 * OnScreenFrame updates speed, altitude, reloads and scores on every frame, and leaves health,
 * slots, ammunition and fleets to UpdateGUIInfo, which it calls when UpdateOnSecond is set. The
 * buttons that steer the fighter or the camera first ask PlayerFlies.
 */
#include "ui/hud/WidgetStrike.h"

#include "ads/AdvertisementManager.h"
#include "combat/AIGroundForce.h"
#include "combat/Player.h"
#include "combat/PlayerFighters.h"
#include "combat/PlayerWeapons.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/MissionManager.h"
#include "net/OnlinePlayer.h"
#include "platform/core/Text.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/GUIManager.h"
#include "ui/common/GUISlot.h"
#include "ui/common/GUITypeWrite.h"
#include "ui/common/IncomingMessage.h"

namespace {

// Scales the speed for display only: a Speed of 21 reads 210.
constexpr float ShownSpeedFactor = 10;
// Both are rates per second for a Lerp that is repeated each frame; a higher one settles sooner.
constexpr float ScoreSettleRate = 10, RollFillRate = 20;
// Degrees by which the cockpit's marker is turned at a full bank.
constexpr float CockpitTilt = -45;
/// The two sides of a team battle are the teams 0 and 4.
constexpr int SumOfSides = 4;

// Writes a whole number with its thousands grouped.
std::string Grouped(FormatArg number) { return FormatList("{0:N0}", {number}); }

// The timer counts up from the last use. Right after it the result is 1, at 3 of 4 seconds it is
// 0.25, and from the full interval on it stays 0.
float StillToWait(float timer, float interval) { return 1 - std::min(1.0f, timer / interval); }

// A team without a score entry has no kills. The clamp keeps late kills from pushing the tickets
// below zero.
int KillsOf(int team) {
    if (team < 0 || team >= MissionManager::TeamCount) return 0;
    return Clamp(MissionManager::TeamScore[team], 0, MissionManager::KillsToWin);
}

// A side's tickets are the kills its opponents still need: with 50 to win and 12 lost, 38 are left
// and the bar stands at 0.76.
void ShowTickets(Label& label, ProgressBar& bar, int lost) {
    const int left = MissionManager::KillsToWin - lost;
    label.Text = Grouped(left);
    bar.SetValue(static_cast<float>(left) / MissionManager::KillsToWin);
}

/// The screen lingers for a moment after a death or the end, and neither the fighter nor the camera is then the
/// player's to steer.
bool PlayerFlies() { return GameManager::GameMode == GameMODE::Strike && !Player::Me->IsDead; }

void ShowFleet(Label& label, ProgressBar& bar, float hitpoints) {
    const float full = MissionManager::MaxNavyOnlineShipHealth;
    // Until a full health is known the bar stays empty, which avoids a division by zero. The label
    // then reads the value back from the bar, so the two agree.
    bar.SetValue(full > 0 ? hitpoints / full : 0);
    label.Text = Format("{0:N0}%", bar.Value() * 100);
}

}  // namespace

void WidgetStrike::OnStart() {
    Me = this;
    PrepareEffects();
    tutHand->SetActive(false);
    for (Object* hint : tutMissileEffects) hint->SetActive(false);
    MissionIncomingMessage->Init();
}

void WidgetStrike::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    lblMissionObjective->SetText("");
    // Needs a player with a pilot by the time the screen gets its data.
    lblMyName->Text = Player::Me->MyPilot->Name;
}

// Runs for a new mission and for a respawn alike, and GameMode tells them apart.
void WidgetStrike::ResetFromDataBase() {
    for (Label* score : lblScores) score->Text = "0";
    // What is waiting outlasts a respawn, but not its mission.
    if (GameManager::GameMode == GameMODE::StrikeBegining) {
        NextWaveEffects = {};
        KillEffects = {};
    }
    btnAnimissileEndless->SetActive(false);
    btnAnimissileOnline->SetActive(false);

    // At most one of the operation panels is switched on, as each is tied to a different
    // operation. The kill table is shared by the online ones.
    const int operation = MissionManager::OperationUID;
    objStory->SetActive(operation == MissionManager::StoryOperation);
    objEndless->SetActive(operation == MissionManager::EndlessOperation);
    objTeamOnline->SetActive(operation == MissionManager::TeamOperation);
    objDeathMatch->SetActive(operation == MissionManager::FreeForAllOperation);
    objNavyOnline->SetActive(operation == MissionManager::NavalOperation);
    objKillTable->SetActive(MissionManager::IsOnlineOperation());
    // Support and pausing belong to the endless operation alone.
    SlotSupport->SetActive(operation == MissionManager::EndlessOperation);
    btnPause->SetActive(operation == MissionManager::EndlessOperation);
}

void WidgetStrike::UpdateGUIInfo() {
    ShowHealth();
    Slot1->ShowWeapon(Player::Slot1UID);
    Slot2->ShowWeapon(Player::Slot2UID);
    Slot3->ShowWeapon(Player::Slot3UID);
    lblAntiMissileCnt->Text = std::to_string(GameManager::Client->AmmoOf(GameManager::AntiMissileID));
    lblSupportCnt->Text = std::to_string(GameManager::Client->AmmoOf(GameManager::SupportID));

    if (MissionManager::IsOfflineOperation()) {
        int flying = MissionManager::RemainingSupports();
        // The count falls by one per icon, so the first icons are lit: 2 supports and 4 icons give
        // on, on, off, off. It may drop below zero, which still reads as off.
        for (Sprite* icon : iconSupports) icon->SpriteName = flying-- > 0 ? "icon support on" : "icon support off";
    }
    if (MissionManager::OperationUID == MissionManager::NavalOperation) ShowFleets();
}

void WidgetStrike::OnScreenFrame() {
    // Outside Strike the last figures stay on the screen.
    if (GameManager::GameMode != GameMODE::Strike) return;
    const Player& player = *Player::Me;
    lblSpeed->Text = Grouped(player.Speed * ShownSpeedFactor);
    lblAltitude->Text = Grouped(player.Fighters->GetTransform().Position().y);
    ShowReloads();
    ShowScores();
    StartWaitingEffects();
    // The right wing's height y is 0 in level flight and 1 or -1 when the fighter lies on its
    // side, so the marker turns by up to 45 degrees. At y = 0.5 it stands at -22.5.
    if (Player::CamView() == Player::CameraView::Cockpit)
        CockpitAlighnment->SetLocalEuler({0, 0, CockpitTilt * player.PlayerCamera->GetTransform().Right().y});
    if (UpdateOnSecond) UpdateGUIInfo();
}

void WidgetStrike::ShowHealth() {
    const Player& player = *Player::Me;
    // The floor of 1 avoids a division by zero while the maximum is not set.
    const float health = Clamp01(player.Hitpoint / std::max(player.MyProps.MaxHitpoint, 1.0f));
    // Two blends that meet at half health, where both give colWarningHealth, so the colour does
    // not jump. 0.75 lies midway between warning and default, 0.25 midway between critical and
    // warning.
    const Color color = health > 0.5f ? Lerp(colWarningHealth, colDefaultHealth, (health - 0.5f) * 2)
                                      : Lerp(colCriticalHealth, colWarningHealth, health * 2);
    for (Sprite* sprite : sprHealthes) sprite->Tint = color;
    prgHealth->SetValue(health);
    lblHealth->Text = Grouped(std::max(0.0f, player.Hitpoint));
}

// The fills are covers over the buttons: 1 hides a button fully, 0 leaves it ready.
void WidgetStrike::ShowReloads() {
    const PlayerWeapons& weapons = *Player::Me->MyWeapons;
    fillTurret->FillAmount = 0;
    fillPrim->FillAmount = StillToWait(weapons.PrimMissleTimer, weapons.PrimInterval);
    fillSec->FillAmount = StillToWait(weapons.SecMissleTimer, weapons.SecInterval);
    fillSupport->FillAmount = StillToWait(weapons.SupportTimer, weapons.SupportInterval);
    fillAntiMissile->FillAmount = StillToWait(weapons.AntMissileTimer, weapons.AntMissileInterval);
    // Shows the part of the energy that is spent, and glides to it because the energy can change
    // in jumps.
    fillManouver->FillAmount = Lerp(fillManouver->FillAmount, 1 - MissionManager::Energy, RollFillRate * Time::Delta());
}

void WidgetStrike::ShowScores() {
    for (Label* score : lblScores) {
        score->Text = std::to_string(MissionManager::MissionScore);
        Transform& transform = score->GetTransform();
        // Lets a score that has been enlarged shrink back to its normal size.
        transform.SetLocalScale(Lerp(transform.LocalScale(), Vec3(1), ScoreSettleRate * Time::Delta()));
    }

    const int team = Player::Me->MyPilot->Team;
    switch (MissionManager::OperationUID) {
        case MissionManager::StoryOperation:
            // The panel is made transparent rather than inactive while there is no objective to
            // show.
            objStory->Get<Widget>()->Alpha = lblMissionObjective->DesText.empty() ? 0 : 1;
            break;
        case MissionManager::EndlessOperation:
            lblWaves->Text = Format(GameDic::tr(Dic::wave_name), MissionManager::WaveNo);
            break;
        case MissionManager::TeamOperation:
            // Our tickets fall with the kills of the other side, whose number is 4 - team: 0 gives
            // 4 and 4 gives 0.
            ShowTickets(*lblOurTicket, *prgOurTicket, KillsOf(SumOfSides - team));
            ShowTickets(*lblOppTicket, *prgOppTicket, KillsOf(team));
            break;
        case MissionManager::FreeForAllOperation: {
            // The first entry is taken as the leader, so the list must not be empty in this
            // operation. The leader may be the local player.
            const PlayerScore& leader = MissionManager::PlayerScores.at(0);
            lblMyScore->Text = Grouped(KillsOf(team));
            lblOppName->Text = GUIManager::LangFix(leader.MyPlayer->sharedData.name);
            lblOppScore->Text = Grouped(Clamp(leader.Score, 0, MissionManager::KillsToWin));
            break;
        }
    }
}

// Adds up the hitpoints of the ships by side. Empty slots are skipped, and a sunken ship counts as
// 0, so that a negative value does not eat into the health of the rest.
void WidgetStrike::ShowFleets() {
    float ours = 0, theirs = 0;
    for (const AIGroundForce* ship : MissionManager::Me->AIGroundForces)
        if (ship) (ship->IsOnPlayerTeam() ? ours : theirs) += std::max(0.0f, ship->Hitpoint);
    ShowFleet(*lblOurNavyPrc, *prgOurNavy, ours);
    ShowFleet(*lblOppNavyPrc, *prgOppNavy, theirs);
}

void WidgetStrike::btnPaused_Clicked() {
    GUIManager::GoBacK();
    AdvertisementManager::Arm(AdTrigger::Pause);
}

void WidgetStrike::btnManouver_Clicked() {
    // The side of the roll is picked at random.
    if (PlayerFlies()) Player::Me->Fighters->ManouverRoll(Random::Sign());
}

void WidgetStrike::btnCam_Clicked() {
    if (!PlayerFlies()) return;
    using enum Player::CameraView;
    // Any view other than the cockpit leads to the cockpit, and the cockpit leads to the third
    // person.
    Player::SetCamView(Player::CamView() == Cockpit ? ThirdPerson : Cockpit);
}
