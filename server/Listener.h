#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

class Site;

/// What the listener lets its clients hold.
struct ConnectionLimits {
    /// Open at once. When they are all taken, a new one takes the place of the one that has waited longest for its
    /// request, which is most often a client that keeps its connection for later.
    size_t Connections = 10'000;
    /// Open at once from one network address. Players behind one carrier's address share it.
    size_t ConnectionsPerAddress = 128;
    /// For a whole request to arrive, counted from when the server starts waiting for it, however the bytes trickle.
    std::chrono::milliseconds RequestTime{5000};
    /// Threads that answer requests, and so may wait on the database; the sockets have one thread of their own.
    size_t Workers = 8;
};

/// Serves a site over HTTP for as long as it lives. It logs no path: some hold a secret.
class Listener {
public:
    using Limits = ConnectionLimits;

    /// Returns once it accepts connections; port 0 is any free one. Throws when it cannot listen.
    Listener(Site& site, const std::string& address, int port, const Limits& limits = {});
    /// Within about a second, whatever the clients do: it stops accepting, drops the clients that are still sending,
    /// gives the answers under way a moment to go out and lets the database work under way finish.
    ~Listener();

    int Port() const;

    /// The sockets, the connections and the workers; only the listener's own code knows it.
    struct State;

private:
    std::unique_ptr<State> state_;
};
