/*
 * Keeps at most one current link and passes its events to handlers by name. `Connect` makes the
 * link, and what arrives on it comes back through `Dispatch`. `Close` retires it without waiting
 * for its thread.
 */
#include "platform/services/socketio/SocketIOClient.h"

#include "platform/core/Log.h"
#include "platform/services/socketio/SocketIOLink.h"
#include "platform/services/socketio/SocketIOPacket.h"

// Both stand here because the header only declares `SocketIOLink`, and `unique_ptr` needs the
// whole type to destroy it.
SocketIOClient::SocketIOClient() = default;
SocketIOClient::~SocketIOClient() = default;

void SocketIOClient::Connect() {
    if (link_) return;
    const auto endpoint = Endpoint::Parse(Url);
    if (!endpoint) return Log::Error("Not the address of a Socket.IO server: " + Url);
    // A link delivers nothing once it has been stopped or destroyed, so `this` is still there.
    link_ = std::make_unique<SocketIOLink>(
        *endpoint, ReconnectDelay,
        [this](const std::string& event, const std::string& json) { Dispatch(event, json); });
}

void SocketIOClient::Close() {
    std::erase_if(closing_, [](const auto& link) { return link->HasEnded(); });
    if (!link_) return;
    link_->Stop();
    // Destroying the link here would join its thread and block the caller, so it is parked until a
    // later `Close` finds it ended.
    closing_.push_back(std::move(link_));
}

bool SocketIOClient::IsConnected() const { return link_ && link_->IsConnected(); }

void SocketIOClient::Emit(const std::string& event, const std::map<std::string, std::string>& fields) {
    if (IsConnected()) link_->Send(SocketIOPacket::EncodeEvent(event, fields));
}

void SocketIOClient::Dispatch(const std::string& event, const std::string& json) {
    const auto found = handlers_.find(event);
    if (found == handlers_.end()) return;
    const Handler handler = found->second;  // it may replace itself
    handler(json);
}
