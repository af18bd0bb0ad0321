#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

/// The host and port of a WebSocket server.
struct Endpoint {
    std::string Host;
    int Port = 80;

    /// Reads "ws://HOST[:PORT][/...]" or the same with "http".
    static std::optional<Endpoint> Parse(const std::string& url);
    /// The host's numeric addresses. It blocks, but gives up with none as soon as a stop is requested.
    std::vector<std::string> Resolve(std::stop_token stop) const;
};
