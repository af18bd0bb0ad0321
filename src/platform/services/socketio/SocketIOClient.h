#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class SocketIOLink;

/// A Socket.IO v4 client over WebSocket. No call waits for the network, and handlers run between frames.
/// From `Connect` to `Close` it keeps trying to reach the server.
class SocketIOClient : public Component {
public:
    /// Gets the event's first argument as JSON text: "null" when it has none.
    using Handler = std::function<void(const std::string& json)>;

    SocketIOClient();
    ~SocketIOClient() override;

    std::string Url;           ///< "ws://HOST:PORT"; "http://" means the same
    float ReconnectDelay = 5;  ///< real seconds between attempts

    /// Does nothing when it is already connecting or connected.
    void Connect();
    /// No handler runs after this, not even for events that have already arrived.
    void Close();
    bool IsConnected() const;

    /// Replaces the event's handler. Handlers outlast `Close`.
    void On(const std::string& event, Handler handler) { handlers_[event] = std::move(handler); }
    /// Sends a JSON object of texts. Without a connection the event is dropped.
    void Emit(const std::string& event, const std::map<std::string, std::string>& fields);

private:
    void Dispatch(const std::string& event, const std::string& json);

    std::map<std::string, Handler> handlers_;
    std::unique_ptr<SocketIOLink> link_;
    std::vector<std::unique_ptr<SocketIOLink>> closing_;  ///< kept until their threads have ended
};
