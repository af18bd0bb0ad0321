#pragma once

#include <functional>
#include <optional>
#include <string>

/// The body of the server's answer, or nothing after a failure.
using Reply = std::optional<std::string>;
/// It may run long after its caller is gone, so capture a `Handle`.
using ReplyCallback = std::function<void(const Reply&)>;

/// An Online packet that fails shows the no-connection sign; an Offline one fails quietly.
enum class PacketType { Offline = 0, Online = 1 };

/// One request to the game server.
struct Packet {
    /// Gives the JSON text of a body, at each send.
    using Body = std::function<std::string()>;

    std::string Kind;  ///< "GET" or "PUT"
    PacketType PType = PacketType::Offline;
    std::string Url;  ///< the path below the project's root
    std::optional<std::string> ExtraInfo = {};
    ReplyCallback Callback = {};
    Body JsonDic = {};

    static Packet Get(PacketType type, std::string url, ReplyCallback callback = {}) {
        return {"GET", type, std::move(url), {}, std::move(callback)};
    }
    static Packet Put(PacketType type, std::string url, std::string json, ReplyCallback callback = {}) {
        return {"PUT", type, std::move(url), {}, std::move(callback), [json = std::move(json)] { return json; }};
    }
};
