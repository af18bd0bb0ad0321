/*
 * Runs the request queue: AddPacket appends, OnFrame sends the head, and the answer comes back
 * through OnAnswer to End, which removes the packet and calls its callback. A packet stays at the
 * head until it ends, so requests are answered in the order in which they were queued. Silence
 * leads to another send after TimeOut, whereas an error code ends the packet with an empty reply.
 */
#include "net/PacketManager.h"

#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "game/GameManager.h"
#include "net/ServerManager.h"
#include "net/TarvikDebug.h"
#include "platform/core/Text.h"
#include "platform/services/WallClock.h"
#include "ui/hud/GUINoConnection.h"

namespace {

constexpr int StatusOk = 200;
/// The queue answers this request itself, from the packaged text.
constexpr std::string_view PackagedDatabasePath = "files/CommonDB.info";

// Leaves no trace of a secret path, and hides the body for "client". A failure is logged with the
// request's kind and type as well, to tell an offline user from a refused request.
void LogAnswer(const Packet& packet, int code, const std::string& text) {
    if (ServerManager::IsSecret(packet.Url)) return;
    const std::string shown = packet.Url == "client" ? "(may hold a restore code)" : text;
    if (code == StatusOk) {
        TarvikDebug::Log(Format("code[{0}] ReqUrl :{1}\n{2}\n", code, packet.Url, shown), DebugMODE::ExtendedDebug);
        return;
    }
    TarvikDebug::Log(Format("Is User Offline? {0}:{1} {2} {3}", packet.Kind, packet.Url, packet.ExtraInfo.value_or(""),
                            packet.PType == PacketType::Online ? "Online" : "Offline"));
    TarvikDebug::LogError(Format("code[{0}] ReqUrl: {1}\n{2}\n", code, packet.Url, shown), DebugMODE::ExtendedDebug);
}

/// Nothing unless the reply is a moment that the game's 32-bit clock can hold.
std::optional<double> LocalTimeIn(const Reply& reply) {
    const auto time = reply ? WallClock::Parse(*reply) : std::nullopt;
    if (!time || *time < 0 || *time > INT32_MAX) return std::nullopt;
    return WallClock::ToLocal(*time);
}

}  // namespace

void PacketManager::AddPacket(Packet packet) {
    PacketQueue.push_back(std::make_shared<const Packet>(std::move(packet)));
}

void PacketManager::OnWake() { Me = this; }

void PacketManager::OnDestroy() { PacketQueue.clear(); }

void PacketManager::OnFrame() {
    if (PacketQueue.empty()) return;
    // Timer is 0 or less when a new head is waiting or when the last send has gone unanswered for
    // TimeOut seconds.
    if (Timer <= 0) SendHead();
    Timer -= Time::Delta();
}

void PacketManager::SendHead() {
    // This copy of the shared pointer keeps the packet alive after End has taken it off the queue.
    const auto packet = PacketQueue.front();
    if (!ServerManager::IsSecret(packet->Url))
        TarvikDebug::Log("ReqUrl: " + packet->Url + "\n", DebugMODE::ExtendedDebug);
    if (packet->Url == PackagedDatabasePath) return End(packet, CommonDB::PackagedText());

    Timer = TimeOut;
    ServerManager::SendRequest(packet->Kind, packet->Url, packet->ExtraInfo, packet->JsonDic,
                               [self = Handle(this), packet](int code, const std::string& text) {
                                   if (self) self->OnAnswer(packet, code, text);
                               });
}

void PacketManager::OnAnswer(const std::shared_ptr<const Packet>& packet, int code, const std::string& text) {
    LogAnswer(*packet, code, text);
    if (code != StatusOk && packet->PType == PacketType::Online && NoConnection) NoConnection->Show();
    End(packet, code == StatusOk ? Reply(text) : std::nullopt);
}

void PacketManager::End(const std::shared_ptr<const Packet>& packet, const Reply& reply) {
    // A packet that was sent twice can be answered twice. The second answer no longer finds it at
    // the head and is dropped, so the callback runs once.
    if (PacketQueue.empty() || PacketQueue.front() != packet) return;
    // The packet leaves the queue before its callback runs, so the callback can queue further
    // packets. The zero timer lets the next head go out without waiting for the rest of TimeOut.
    PacketQueue.pop_front();
    Timer = 0;
    if (packet->Callback) packet->Callback(reply);
}

void PacketManager::Ping(std::function<void(bool)> callBack) {
    AddPacket(Packet::Get(PacketType::Offline, "ping", [callBack, queuedAt = Time::UnscaledNow()](const Reply& reply) {
        const auto milliseconds = static_cast<float>(TruncToInt((Time::UnscaledNow() - queuedAt) * 1000));
        const auto serverTime = LocalTimeIn(reply);
        const double now = WallClock::LocalNow();
        // The server read its clock about half-way through the wait.
        const int deviceAhead = TruncToInt(now - serverTime.value_or(now) + milliseconds * -0.0005f);
        const int timeWhenQueued = TruncToInt(now + milliseconds * -0.001f);
        // The result is the negated server time at the moment of queuing. With a device clock of
        // 1000, a server reading of 990 and a wait of 2000 ms, deviceAhead is 9, timeWhenQueued is
        // 998 and the difference is -989.
        GameManager::ServerClientTimeDifference = Saturated(int64_t{deviceAhead} - timeWhenQueued);
        // Called without a test, so callBack must hold a function.
        callBack(serverTime.has_value());
    }));
}

void PacketManager::GetCommonDB(const std::string& dbName, ReplyCallback callback) {
    // The name "CommonDB.info" gives the very path that SendHead answers without the network.
    AddPacket(Packet::Get(PacketType::Offline, "files/" + dbName, std::move(callback)));
}

void PacketManager::DebugOnServer(const std::string& debugValue) {
    AddPacket(Packet::Get(PacketType::Offline, "debug/" + debugValue));
}

void PacketManager::EventLoad() { AddPacket(Packet::Get(PacketType::Offline, "events")); }
