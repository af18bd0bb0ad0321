#pragma once

#include <map>
#include <string>

#include "net/MatchInfo.h"
#include "platform/core/Component.h"

class MatchEvent;
class SocketIOClient;

/// The match channel: it starts matches against bots, which need no server, and obeys a match server if one speaks.
class RealtimeManager : public Component {
public:
    /// The current match, which the channel writes.
    using MatchInfo = ::MatchInfo;

    static constexpr float BotMatchDelay = 4;  ///< seconds of game time

    static inline Handle<RealtimeManager> Me;
    static inline Handle<SocketIOClient> socketIO;
    static inline bool EventsLoaded = false;
    static inline bool StartMatchMaked = false;  ///< a request waits for the next frame
    static inline int ReqOpUID = 0;
    /// Never cleared: bots are always there to play against.
    static inline bool Connected = true;

    static void Connect();
    /// Also drops a pending request. A bot match whose wait has begun is dropped when it finds the search closed.
    static void Disconnect();
    static void StartMatchMaking(int opUID);
    /// Starts the operation's bot match after `BotMatchDelay`, if the search popup is still open then.
    static void RequestMatch(int operationUID);

    static void SendPos(const std::string& id, float x, float y, float z);
    static void SendRespawn(const std::string& id);
    /// Gives the message that describes the shot. Shots are not put on the wire.
    static std::map<std::string, std::string> SendShot(const std::string& id, int slotNo, const std::string& targetId);

    /// The events that a match server may send.
    static constexpr const char* EventNames[] = {"requestMatch", "startMatch", "pos", "shot"};
    /// Does what the match server's event asks; an event that is malformed, or of another name, changes nothing.
    static void OnEvent(const std::string& name, const std::string& json);

private:
    void OnWake() override;
    void OnFrame() override;

    Sequence myRequestMatch(int operation);
    static void BeginMatch(std::string playersData, int operation, int missionNo);

    // What a match server may say. Each throws `std::invalid_argument` before it has changed anything.
    static void RegisterHandlers();
    static void OnRequestMatch(const MatchEvent& event);
    static void OnStartMatch(const MatchEvent& event);
    static void OnPos(const MatchEvent& event);
    static void OnShot(const MatchEvent& event);
};
