/*
 * Runs the mission on each physics step and carries out its end. Until the player's pilot is ready
 * a step does nothing else; then StartPlay places the fighters, switches the phase to Strike, and
 * later steps run the periodic checks. Those checks share one timer helper, whose variables hold
 * the next due time. EndMission latches the first reason given and starts a sequence that leads to
 * the results screen.
 */
#include "combat/AIAirForce.h"
#include "combat/AbstractMissile.h"
#include "combat/Player.h"
#include "combat/PlayerFighter.h"
#include "game/MissionManager.h"
#include "game/level/LevelManager.h"
#include "net/OnlinePlayer.h"
#include "net/RealtimeManager.h"
#include "platform/core/Animator.h"
#include "platform/core/Log.h"
#include "ui/GUIManager.h"
#include "ui/hud/GUIMissileWarning.h"

namespace {

// Seconds until the next look at the player's position.
constexpr float AreaCheckInterval = 0.1f, GraceAfterWarning = 7, GraceAfterTurnBack = 10;
constexpr float LowAltitude = 15;
constexpr float ResultsDelay = 1;

/// When a periodic check is due, this sets its next time.
bool IsDue(float& nextTime, float interval) {
    // The next time is counted from now and not from the missed due time, so a late check does not
    // cause a burst of them. With an interval of 5, a check made at 12.3 is due again after 17.3.
    if (Time::Now() <= nextTime) return false;
    nextTime = Time::Now() + interval;
    return true;
}

void MoveToTeamPos(Instrument& fighter) {
    // A unit without a roster entry has no position in its team and stays where it is.
    if (!fighter.MyOnlinePlayer) return;
    fighter.GetTransform().SetPosition(MissionManager::TeamPos(fighter.MyPilot->Team, fighter.MyOnlinePlayer->pos));
    fighter.GetTransform().SkipInterpolation();
}

void ShowAlert(GUIMissileWarning& alert, bool shown) { shown ? alert.ShowAlert() : alert.HideAlert(); }

}  // namespace

void MissionManager::OnStep() {
    // The phase of an ended mission lasts while the next scene loads.
    if (GameManager::GameMode == GameMODE::Hangar || !LevelManager::Me) return;
    if (GameManager::GameMode == GameMODE::StrikeBegining) {
        if (const PilotRef& pilot = Player::Me->MyPilot; pilot && pilot->IsReady) StartPlay();
        return;
    }

    if (OperationUID == EndlessOperation) CheckWaves();
    if (IsOnlineOperation()) SendPosition();
    CheckMissiles();
    CheckArea();
    // At the default 0.05 per second, an empty store is full again after 20 seconds.
    Energy = std::min(1.0f, Energy + Time::Delta() * EnergyAdd);
}

void MissionManager::StartPlay() {
    Player& player = *Player::Me;
    if (OperationUID == EndlessOperation) ContinueEndlessMission(true);
    if (OperationUID >= TeamOperation && OperationUID <= NavalOperation) {
        for (AIAirForce* fighter : AIAirForces)
            if (fighter) MoveToTeamPos(*fighter);
        MoveToTeamPos(player);
        // The trails are cleared after the move, so that the jump to the start position does not
        // draw a streak.
        player.MyFighter->ClearTrails();
    }
    player.FarCameraAnim->SetTrigger("Init");
    GameManager::GameMode = GameMODE::Strike;
    Player::SetCamView(Player::CameraView::PlayerPref);
    GUIManager::GoToSection(SECTION::Strike);
}

void MissionManager::CheckWaves() {
    // The timer is asked first, so it advances even while enemies remain or a wave is already on
    // its way.
    if (IsDue(LastMissionCheckTime, MissionCheckIntrvl) && RemainingEnemies() == 0 && !NextWaveRequested)
        ContinueEndlessMission(false);
}

void MissionManager::SendPosition() {
    const Player& player = *Player::Me;
    // Steps are counted while the player is dead too, but no position is sent then. The interval
    // must not be 0, as it is a divisor.
    if (++fixedFrame % onlineIntrvl != 0 || player.IsDead) return;
    const Vec3 pos = player.Position();
    RealtimeManager::SendPos(player.MyPilot->id, pos.x, pos.y, pos.z);
}

void MissionManager::CheckMissiles() {
    if (IsDue(LastAlertCheckTime, AlertIntrvl))
        ShowAlert(*guiMissileAlert, !AbstractMissile::HomingOn(*Player::Me).empty());
}

void MissionManager::CheckArea() {
    if (!IsDue(LastOutsideCheckTime, AreaCheckInterval)) return;
    Player& player = *Player::Me;
    const LevelManager& level = *LevelManager::Me;
    const Vec3 pos = player.Position();

    // The larger of the two distances makes the play area a square around the origin.
    const float reach = std::max(std::abs(pos.x), std::abs(pos.z));
    const bool critical = reach > OutsideCriticalFrac * level.TerrainSize;
    const bool outside = critical || reach > OutsideWarningFrac * level.TerrainSize;
    // This replaces the short interval that IsDue has just set. With the default fractions, a
    // reach of 1.2 times the terrain size warns and looks again after 7 seconds; 1.6 times also
    // turns the player back and allows 10 seconds for the return.
    if (outside) LastOutsideCheckTime = Time::Now() + (critical ? GraceAfterTurnBack : GraceAfterWarning);
    if (critical) {
        player.GetTransform().LookAt(Vec3(0));
        player.GetTransform().SkipInterpolation();
    }
    ShowAlert(*guiOutsideAlert, outside);

    const float height = pos.y - level.TerrainY(pos);
    if (height < 0) player.Kill(nullptr, nullptr, Instrument::NoWeapon);
    // The outside alert takes precedence, so the two are not shown together.
    ShowAlert(*guiLowAltAlert, !outside && height < LowAltitude);
}

void MissionManager::EndMission(END_REASON reason, END_CAM endCam, float delay) {
    // The flag is set at once, before the delay runs, so a second result that falls within the
    // delay cannot replace the first.
    if (!std::exchange(endBegun_, true)) StartSequence(RunEnd(reason, endCam, delay));
}

Sequence MissionManager::RunEnd(END_REASON reason, END_CAM endCam, float delay) {
    co_await Seconds(delay);
    Player& player = *Player::Me;
    // A respawn that comes due from here on is dropped, because it asks for the phase Strike.
    GameManager::GameMode = GameMODE::StrikeEnding;
    player.GetTransform().SetRotation(NoRotation);
    for (AIAirForce* fighter : AIAirForces)
        if (fighter) fighter->SetActive(false);

    if (endCam == END_CAM::FarCamera) {
        player.PlayFarCamera("Finish");
        GUIManager::GoToSection(SECTION::StrikeEnding);
    } else {
        player.CockpitPlane->SetActive(false);
    }

    co_await Seconds(ResultsDelay);
    GUIManager::GoToSection(SECTION::StrikeEnd, NameOf(reason));
    Log::Info("触发任务结束协程");
}
