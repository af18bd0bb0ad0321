/*
 * Reads a host and port from a web address and turns the host into numeric addresses. Local names
 * and numeric hosts are answered directly; other names go to the system's resolver on a separate
 * thread, polled so that a stop request can end the wait.
 */
#include "platform/services/socketio/Endpoint.h"

#include <netdb.h>

#include <future>
#include <thread>

#include "platform/core/Text.h"

namespace {

constexpr int MaxPort = 65535;
constexpr std::chrono::milliseconds StopCheckInterval{5};

std::vector<std::string> LookUp(const std::string& host, int flags) {
    // Naming one socket type keeps an address from being listed once for each type.
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.push_back(text);
    }
    freeaddrinfo(found);
    return addresses;
}

}  // namespace

std::optional<Endpoint> Endpoint::Parse(const std::string& url) {
    if (!url.starts_with("ws://") && !url.starts_with("http://")) return std::nullopt;
    const auto parts = Split(Split(url, '/')[2], ':');
    const auto port = parts.size() == 2 ? ParseInt(parts[1]) : Endpoint().Port;
    if (parts[0].empty() || parts.size() > 2 || !port || *port < 1 || *port > MaxPort) return std::nullopt;
    return Endpoint{parts[0], *port};
}

std::vector<std::string> Endpoint::Resolve(std::stop_token stop) const {
    // These names mean this machine, and no name server is to be asked about them.
    if (Host.ends_with(".localhost")) return {"127.0.0.1"};
    if (auto numeric = LookUp(Host, AI_NUMERICHOST); !numeric.empty()) return numeric;

    // A name look-up cannot be interrupted, so it gets a thread that nobody has to wait for.
    std::packaged_task<std::vector<std::string>()> lookUp([host = Host] { return LookUp(host, 0); });
    // The future is taken before the task moves into its thread. Unlike one from std::async, it
    // does not block when dropped.
    auto answer = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    while (answer.wait_for(StopCheckInterval) != std::future_status::ready)
        if (stop.stop_requested()) return {};
    return answer.get();
}
