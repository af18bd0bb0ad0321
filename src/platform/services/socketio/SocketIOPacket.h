#pragma once

#include <map>
#include <string>
#include <string_view>

/// One text message of Socket.IO v4 (on Engine.IO v4), as far as a client of the main namespace needs it.
struct SocketIOPacket {
    enum class Kind { Other, Malformed, Open, Ping, Joined, Event, Closed };

    static constexpr char Join[] = "40", Pong[] = "3";

    Kind Type = Kind::Other;
    double SilenceLimit = 0;    ///< of `Open`: after so many seconds without a message the server is gone
    std::string Name, Payload;  ///< of `Event`; the payload is JSON text

    static SocketIOPacket Decode(std::string_view text);
    static std::string EncodeEvent(const std::string& name, const std::map<std::string, std::string>& fields);
};
