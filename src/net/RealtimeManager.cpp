#include "net/RealtimeManager.h"

#include "data/CommonDB.h"
#include "net/BotMatch.h"
#include "net/PacketManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/socketio/SocketIOClient.h"
#include "ui/GUIManager.h"
#include "ui/hangar/GUITop.h"
#include "ui/operations/WidgetOnlineSearch.h"

void RealtimeManager::OnWake() {
    Me = this;
    socketIO = GetComponent<SocketIOClient>();
    EventsLoaded = StartMatchMaked = false;
}

void RealtimeManager::OnFrame() {
    if (Connected && std::exchange(StartMatchMaked, false)) RequestMatch(ReqOpUID);
}

void RealtimeManager::Connect() {
    socketIO->Connect();
    if (std::exchange(EventsLoaded, true)) return;
    Connected = true;
    RegisterHandlers();
}

void RealtimeManager::Disconnect() {
    if (socketIO) socketIO->Close();
    StartMatchMaked = false;
}

void RealtimeManager::StartMatchMaking(int opUID) {
    ReqOpUID = opUID;
    StartMatchMaked = true;
}

void RealtimeManager::RequestMatch(int operationUID) {
    // A second request takes the place of one that still waits, or both would start and both cost energy.
    Me->StopSequences();
    Me->StartSequence(Me->myRequestMatch(operationUID));
    Log::Error("已执行结束匹配AI");
}

Sequence RealtimeManager::myRequestMatch(int operation) {
    co_await Seconds(BotMatchDelay);
    // A player who put the search away (the back key, or a trip to the hangar or the map) has called the match
    // off: starting it anyway would spend energy unasked and close whatever screen came next.
    if (!WidgetOnlineSearch::Me || !WidgetOnlineSearch::Me->IsOpen()) co_return;
    if (const auto match = BotMatch::Of(operation))
        BeginMatch(MatchInfo::WritePlayers(match->Players), operation, match->MissionNo);
}

void RealtimeManager::BeginMatch(std::string playersData, int operation, int missionNo) {
    GUIManager::GoBacK();
    // The hangar lets nobody fly on an empty energy store, but playing again from the results does not pass
    // through it, and a match server may start a match at any time. Energy that is not there is never spent.
    if (CommonDB::EnergyCurrentAmount() <= 0) return GUIManager::Me->TopWidget->btnEnergy_Clicked();
    MatchInfo::PlayersData = std::move(playersData);
    PacketManager::MissionStart();
    GUIManager::GoToSection(SECTION::LoadScene, Format("{0}#{1}", operation, missionNo));
}

void RealtimeManager::SendPos(const std::string& id, float x, float y, float z) {
    if (!socketIO || !socketIO->IsConnected()) return;
    socketIO->Emit("pos", {{"id", id}, {"match", MatchInfo::MatchId}, {"xyz", Format("{0},{1},{2}", x, y, z)}});
}

void RealtimeManager::SendRespawn(const std::string& id) {
    if (socketIO) socketIO->Emit("respawn", {{"id", id}, {"match", MatchInfo::MatchId}});
}

std::map<std::string, std::string> RealtimeManager::SendShot(const std::string& id, int slotNo,
                                                             const std::string& targetId) {
    return {{"id", id}, {"match", MatchInfo::MatchId}, {"slot", std::to_string(slotNo)}, {"target", targetId}};
}
