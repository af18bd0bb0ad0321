#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/socketio/Endpoint.h"
#include "platform/services/socketio/MessageJoiner.h"

struct lws;
struct lws_context;

/// The thread behind a `SocketIOClient`: it connects, answers pings, and connects again after a loss.
class SocketIOLink {
public:
    using Listener = std::function<void(const std::string& event, const std::string& json)>;

    /// `listener` is called on the main thread, until `Stop`.
    SocketIOLink(Endpoint endpoint, float reconnectDelay, Listener listener);

    /// Returns at once; the thread ends a moment later.
    void Stop() { thread_.request_stop(); }
    bool HasEnded() const { return ended_; }
    bool IsConnected() const { return connected_; }
    void Send(std::string packet);

private:
    void Run(std::stop_token stop);
    /// One connection, from the first attempt to its end.
    void Converse(const std::string& address);
    /// These answer whether the connection goes on.
    bool OnSocketEvent(lws* socket, int reason, std::string_view data);
    bool Receive(lws* socket, std::string_view fragment);
    bool WriteNext(lws* socket);
    void Deliver(std::string event, std::string json);

    const Endpoint endpoint_;
    const float reconnectDelay_;
    /// Every undelivered event shares it, so its use count measures the backlog.
    const std::shared_ptr<const Listener> listener_;
    std::atomic<bool> connected_ = false, ended_ = false;

    std::mutex mutex_;  ///< for the next two
    std::deque<std::string> outbox_;
    lws_context* context_ = nullptr;

    // The thread's own.
    std::stop_token stop_;
    lws* socket_ = nullptr;
    MessageJoiner message_;
    double silenceLimit_ = 0;
    bool over_ = false;

    std::jthread thread_;  ///< last, so that it ends before the rest goes
};
