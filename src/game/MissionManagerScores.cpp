/*
 * Turns each death into counters, scores, effects, respawns and possibly the end of the mission.
 * SomeOneIsDead is the entry point and its order matters: the counters come first, then the
 * killer's credit and the table, then the match score, and the player's own death last, since by
 * then the match may be decided. Offline, the last enemy fighter's death starts the slow motion
 * and the player's death ends the mission. Online, both sides come back until a team reaches its
 * target. The gold functions convert the resulting score.
 */
#include "combat/AIAirForce.h"
#include "combat/Player.h"
#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "game/FreeInspectorCamera.h"
#include "game/LastKillManager.h"
#include "game/MissionManager.h"
#include "game/sound/RadioManager.h"
#include "net/OnlinePlayer.h"
#include "platform/core/Log.h"
#include "ui/GUIManager.h"
#include "ui/hud/GUIOnlineTable.h"
#include "ui/hud/WidgetStrike.h"
#include "ui/hud/targets/GUIFightingHUD.h"

namespace {

constexpr float DecisiveKillSeconds = 2.5f;
constexpr float RespawnScreenDelay = 1;
/// A mission with this prize pays the plain rate, and each point above it adds a little.
constexpr float PlainPrize = 20, GainPerPrize = 0.004f;

// A prize of 20 gives a factor of 1, a prize of 70 gives 1.2 and a prize of 0 gives 0.92.
float PrizeFactor() {
    return (static_cast<float>(CommonDB::Missions.at(MissionManager::MissionNo).Prize) - PlainPrize) * GainPerPrize + 1;
}

void MaybeSay(RADIO_COMMAND line) {
    if (Random::Real() < 0.5f) RadioManager::AddRadioSound(line);
}

}  // namespace

void MissionManager::SomeOneIsDead(Instrument& killedIns, PilotRef killer, Instrument* killerIns, int missileIndex) {
    const Pilot &player = *Player::Me->MyPilot, &killed = *killedIns.MyPilot;
    const bool playerDied = killed.PilotMode == PILOT::Player;
    const bool isFighter = killedIns.Kind == FORCE_KIND::Air;
    // The player's own death is left out of the ally counters.
    if (!playerDied) CountDeath(killedIns);
    if (killer)
        WidgetStrike::ShowKillEffect(killer->Team, killer->Name, killed.Team, killed.Name, missileIndex);
    else
        WidgetStrike::ShowKillEffect(killed.Team, "", killed.Team, killed.Name, Instrument::NoWeapon);

    // A crash has no killer, so it brings nobody a kill, a point or a radio line.
    if (killer) {
        if (killer->id == player.id) PlayerKilledSth(killedIns);
        if (killerIns && killerIns->MyOnlinePlayer) ++killerIns->MyOnlinePlayer->Kills;
        if (killedIns.MyOnlinePlayer) ++killedIns.MyOnlinePlayer->Deaths;
        if (killer->Team == player.Team) MaybeSay(RADIO_COMMAND::Kill);
        if (killed.Team == player.Team && isFighter) MaybeSay(RADIO_COMMAND::Death);

        if (IsOnlineOperation()) {
            // The table copies the kill numbers, so it is rebuilt only after they have been raised
            // above.
            CalcKillTable();
            if (!playerDied && isFighter) RespawnOnlineAIAirForce(killedIns);
            ScoreOnlineKill(killedIns, *killer);
        } else if (isFighter && killed.Team != player.Team && RemainingEnemyFighters() == 0) {
            LastKillManager::StartEffect(killedIns);
        }
    }
    if (playerDied) PlayerIsDead(killer.get());
}

void MissionManager::CountDeath(const Instrument& killedIns) {
    const bool isFighter = killedIns.Kind == FORCE_KIND::Air;
    if (killedIns.IsOnPlayerTeam()) return isFighter ? AllyAirForceIsDead() : AllyGroundForceIsDead();
    return isFighter ? EnemyAirForceIsDead() : EnemyGroundForceIsDead();
}

void MissionManager::ScoreOnlineKill(Instrument& killedIns, const Pilot& killer) {
    const bool naval = OperationUID == NavalOperation;
    // In the naval operation only ships count; a fighter shot down there leaves the team scores
    // unchanged.
    if (naval && killedIns.Kind != FORCE_KIND::Ground) return;

    const bool ourKill = killer.Team == Player::Me->MyPilot->Team;
    // The comparison is for equality, so the ending starts on exactly the kill that reaches the
    // target: the 10th fighter, or the 4th ship. A later kill still raises the score but does not
    // start the slow motion again.
    if (++TeamScore.at(killer.Team) == (naval ? FleetSize : KillsToWin)) {
        if (!naval) LastKillManager::StartEffect(killedIns);
        EndMission(ourKill ? END_REASON::Victory : END_REASON::Defeat, END_CAM::FarCamera, DecisiveKillSeconds);
    } else if (OperationUID == TeamOperation) {
        WidgetStrike::ShowTicketLost(!ourKill);
    }
}

void MissionManager::RespawnOnlineAIAirForce(const Instrument& killedInst) {
    const auto player = killedInst.MyOnlinePlayer;
    if (!player) return;  // a support fighter does not come back

    // The wreck may be gone by then, so everything is copied now.
    const float delay = CommonDB::RespawnDelay * static_cast<float>(player->Deaths);
    CallLater(delay, [this, player, pilot = killedInst.MyPilot, props = killedInst.MyProps] {
        // The mission may have ended during the wait, and then nobody new should appear.
        if (GameManager::GameMode != GameMODE::Strike) return;
        // The same pilot object is used again, so comparisons by pointer, as in PlayerIsDead,
        // still hold after a respawn.
        if (AIAirForce* fighter = SpawnAIAirForce(pilot, TeamPos(pilot->Team, 0), props))
            fighter->MyOnlinePlayer = player;
    });
}

void MissionManager::PlayerIsDead(const Pilot* killer) {
    if (IsOfflineOperation()) return EndMission(END_REASON::Defeat, END_CAM::Explosion, 0);
    // The shot that killed the player may also have decided the match in ScoreOnlineKill; the
    // ending then takes the place of the respawn screen.
    if (endBegun_) return;

    const auto followed = std::ranges::find_if(
        AIAirForces, [killer](const AIAirForce* fighter) { return fighter && fighter->MyPilot.get() == killer; });
    // Only a fighter can be followed. When a ship made the kill, no fighter matches and the
    // camera's target is left as it was.
    if (followed != AIAirForces.end()) Player::Me->FreeCamera->SetAirForce(**followed);
    CallLater(RespawnScreenDelay, [this] {
        // Asked again, because the match can be decided during the second of waiting.
        if (endBegun_) return;
        GUIManager::GoToSection(SECTION::Wait4Spawn);
        Log::Info("调用复活SECTION.Wait4Spawn");
    });
}

void MissionManager::PlayerHitSth(float damage) {
    // Rounding up means that a hit worth 0.2 points still brings 1.
    const int score = CeilToInt(CommonDB::ScorePerDamage * damage);
    AddAmount(MissionScore, score);
    WidgetStrike::ShowPlayerHitEffect(score);
    GUIFightingHUD::PlayerHitSth();
}

void MissionManager::PlayerKilledSth(const Instrument& killedInst) {
    const int score = CeilToInt(CommonDB::ScorePerKill * killedInst.MyProps.MaxHitpoint);
    AddAmount(MissionScore, score);
    WidgetStrike::ShowPlayerKillerEffect(score);
}

void MissionManager::CalcKillTable() {
    PlayerScores.clear();
    for (const auto& player : OnlinePlayers) PlayerScores.push_back({player, player->Kills});
    // A stable sort keeps players with equal kills in roster order, so they do not swap rows at
    // each refresh.
    std::stable_sort(PlayerScores.begin(), PlayerScores.end());
    tblOnline->RefreshTable();
}

int MissionManager::CalcGold4Score() {
    const float factor = IsOnlineOperation() ? CommonDB::OnlineScoreMltplyr : PrizeFactor();
    return RoundToInt(factor * static_cast<float>(MissionScore) * CommonDB::GoldPerScore);
}

// The gold share is converted into ammunition through the weapon's pack price: 30 gold, at a cost
// of 60 for 4 rounds, gives 2. Rounding happens once at the end, so parts of a pack count.
int MissionManager::CalcGold4Missiles(int missileID) {
    const auto& weapon = CommonDB::Missiles.at(missileID);
    const float gold =
        PrizeFactor() * static_cast<float>(MissionScore) * CommonDB::GoldToMissilePerScore * weapon.ScoreMltplyr;
    return RoundToInt(gold / static_cast<float>(weapon.AmmoCost) * static_cast<float>(weapon.MinAmmo));
}
