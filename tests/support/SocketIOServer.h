#pragma once

#include <sys/types.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Runs frames while real time passes, for what a peer does on its own clock. False after `limit` real seconds.
[[nodiscard]] bool RunUntilPeer(const std::function<bool()>& done, double limit = 30);

/// The real `socket.io` server, in a process of its own on loopback.
class SocketIOServer {
public:
    /// Port 0 picks a free one. The two times are in milliseconds.
    explicit SocketIOServer(int port = 0, int pingInterval = 25000, int pingTimeout = 20000);
    SocketIOServer(const SocketIOServer&) = delete;
    ~SocketIOServer();

    int Port() const { return port_; }
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(port_); }

    /// These go to every client.
    void Emit(const std::string& event, const std::string& json) { Command({"emit", event, json}); }
    /// Sends any text as a Socket.IO packet; `2["name",1]` is an event.
    void SendRaw(const std::string& packet) { Command({"raw", packet}); }
    void DismissClients() { Command({"dismiss"}); }
    /// A frozen server keeps its connections and accepts new ones, but says nothing.
    void SetFrozen(bool frozen);

    /// Runs frames until a client has emitted that event, and answers its JSON text; nothing after `limit` real
    /// seconds. "connection" and "disconnect" count as events.
    std::optional<std::string> Await(const std::string& event, double limit = 30);

private:
    void Command(const std::vector<std::string>& words);
    void ReadLines();

    pid_t process_ = 0;
    int channel_ = -1, port_ = 0;
    std::string partialLine_;
    std::deque<std::string> lines_;
};
