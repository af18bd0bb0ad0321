/*
 * Carries out what the match server asks. An event comes in through `OnEvent` as a name and a JSON
 * text, becomes a `MatchEvent` and goes to the handler of that name. A match request makes one
 * client the host, which finds records for the bots and announces the match; the match itself
 * begins when a start event arrives. During play, position and shot events steer the local AI
 * fighters that carry the sender's pilot id.
 */
#include <stdexcept>

#include "combat/AIAirForce.h"
#include "combat/Player.h"
#include "combat/WeaponSlot.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/MissionManager.h"
#include "net/BotMatch.h"
#include "net/MatchEvent.h"
#include "net/PacketManager.h"
#include "net/RealtimeManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/services/socketio/SocketIOClient.h"
#include "ui/operations/WidgetOnlineSearch.h"

namespace {

constexpr int OpponentsWanted = 8, LastLandMission = 5;
// The fields to load for each opponent, separated by spaces. `FillOnlineBot` gets the records that
// come back.
constexpr char OpponentDetail[] = "name score fighter_id missile_slot_1 missile_slot_2 missile_slot_3";

/// Several fighters may answer, as bot ids repeat across teams. Only fighters in play take orders.
std::vector<AIAirForce*> FightersFlownBy(const std::string& pilotId) {
    std::vector<AIAirForce*> fighters;
    if (!MissionManager::Me) return fighters;
    for (AIAirForce* fighter : MissionManager::Me->AIAirForces)
        if (IsAlive(fighter) && fighter->IsActive() && fighter->MyPilot->id == pilotId) fighters.push_back(fighter);
    return fighters;
}

// The player comes first, then the last matching fighter. With no match the result is null, and
// `OnShot` passes that on as the target.
Instrument* TargetFlownBy(const std::string& pilotId) {
    if (Player* player = Player::Me; player && player->MyPilot && player->MyPilot->id == pilotId) return player;
    const auto fighters = FightersFlownBy(pilotId);
    return fighters.empty() ? nullptr : fighters.back();
}

/// Each league opens one more mission to its hosts.
int ChooseMission(int operation) {
    if (operation == MissionManager::NavalOperation) return BotMatch::SeaMission;
    const int league = CommonDB::TrophyToLeague(GameManager::Client->score);
    // League 0 gets mission 0 without a draw. Higher draws are cut to the last land mission: a
    // draw of 7 gives mission 5.
    return league > 0 ? std::min(Random::Int(0, league), LastLandMission) : 0;
}

/// The host's part: it fills the bots' seats after real players, as far as there are records, and tells the server.
void AnnounceMatch(const std::string& matchId, int operation, std::vector<SharedPlayerData> players,
                   const PacketManager::PlayerRecords& records) {
    // Seat n takes record n. With a real player in seat 0 and three records, the bots in seats 1
    // and 2 get records 1 and 2, and the bots after them get a null pointer and are filled without
    // a record.
    for (size_t n = 0; n < players.size(); ++n)
        if (players[n].id.starts_with("bot-"))
            CommonDB::FillOnlineBot(operation, n < records.size() ? &records[n] : nullptr, players[n],
                                    GameManager::Client->mm_score);
    // The host draws the mission once and sends it with the players, so the draw is not repeated
    // by each client. Nothing starts here yet.
    RealtimeManager::socketIO->Emit("startMatch", {{"match", matchId},
                                                   {"operation", std::to_string(operation)},
                                                   {"lvlNo", std::to_string(ChooseMission(operation))},
                                                   {"playersData", MatchInfo::WritePlayers(players)}});
}

}  // namespace

// `Connect` calls this once, guarded by `EventsLoaded`. The captured name points into a static
// array, so it stays valid as long as the handlers do.
void RealtimeManager::RegisterHandlers() {
    for (const char* name : EventNames) socketIO->On(name, [name](const std::string& json) { OnEvent(name, json); });
}

void RealtimeManager::OnEvent(const std::string& name, const std::string& json) {
    static const std::map<std::string, void (*)(const MatchEvent&)> handlers = {
        {"requestMatch", OnRequestMatch}, {"startMatch", OnStartMatch}, {"pos", OnPos}, {"shot", OnShot}};
    const auto handler = handlers.find(name);
    if (handler == handlers.end()) return;
    try {
        // The event is built inside the `try`, so a text that does not parse is dropped like one
        // with a bad field. Exceptions of other types go on to the caller.
        handler->second(MatchEvent(json));
    } catch (const std::invalid_argument& error) {
        Log::Error(Format("Dropped the match event {0}: {1}", name, error.what()));
    }
}

void RealtimeManager::OnRequestMatch(const MatchEvent& event) {
    const std::string& matchId = event.Text("matchId");
    const int operation = event.Operation();
    const bool hosting = event.Text("host") == GameClient::MainId();
    // The players are read before the search popup and `MatchInfo` are touched, because a bad list
    // throws. A client that is not the host does not need them.
    const auto players = hosting ? event.Players(MatchEvent::Bots::Unfilled) : std::vector<SharedPlayerData>();

    WidgetOnlineSearch::SetConnecting(true);
    MatchInfo::MatchId = matchId;
    MatchInfo::IamHost = hosting;
    MatchInfo::OperationUID = operation;
    // The others have noted the match and now wait for the start event.
    if (!hosting) return;

    // The lookups answer after the event is gone, so everything is captured by value. That
    // includes `matchId`, which is a reference into the event.
    const auto announce = [=](const std::optional<PacketManager::PlayerRecords>& records) {
        AnnounceMatch(matchId, operation, players, records.value_or(PacketManager::PlayerRecords()));
    };
    PacketManager::FindOpponents(GameManager::Client->mm_score, OpponentsWanted, [announce](const auto& ids) {
        // A failed search still announces the match, with no records, so the other players are not
        // left waiting.
        if (!ids) return announce(std::nullopt);
        PacketManager::ClientMultiLoad(*ids, OpponentDetail, "score", -1, announce);
    });
}

void RealtimeManager::OnStartMatch(const MatchEvent& event) {
    const int operation = event.Operation(), missionNo = event.MissionNo();
    // The server has found the match, so the bots that would have stood in for it are not called: two matches
    // would both start, and both cost energy.
    StartMatchMaked = false;
    if (Me) Me->StopSequences();
    BeginMatch(MatchInfo::WritePlayers(event.Players(MatchEvent::Bots::Filled)), operation, missionNo);
}

void RealtimeManager::OnPos(const MatchEvent& event) {
    const std::string& id = event.Text("id");
    // The player's own moves are ignored, since the local aircraft already made them.
    if (id == GameClient::MainId()) return;
    const Vec3 position = event.Position();
    // This sets a goal to fly to, not the position itself, so the fighter is not moved at once.
    for (AIAirForce* fighter : FightersFlownBy(id)) fighter->GoalPos = position;
}

void RealtimeManager::OnShot(const MatchEvent& event) {
    const std::string& id = event.Text("id");
    if (id == GameClient::MainId()) return;
    const int slot = event.Int("slot", static_cast<int>(WeaponSlot::Gun), static_cast<int>(WeaponSlot::Flares));
    // The target is looked up once, before the loop, so all fighters with the shooter's id fire at
    // the same one.
    Instrument* target = TargetFlownBy(event.Text("target"));
    for (AIAirForce* fighter : FightersFlownBy(id)) fighter->Shoot(target, slot);
}
