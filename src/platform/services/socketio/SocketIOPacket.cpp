/*
 * Translates between Socket.IO text messages and `SocketIOPacket`. `Decode` tells the kind by the
 * leading digits and leaves the JSON to two helpers, whose exceptions it turns into `Malformed`.
 */
#include "platform/services/socketio/SocketIOPacket.h"

#include <algorithm>

#include "platform/services/Json.h"

namespace {

using Kind = SocketIOPacket::Kind;

constexpr double MaxSilenceSeconds = 600;

SocketIOPacket DecodeOpen(std::string_view text) {
    const Json settings = ParseJson(text).value();
    // Pings come at one interval and may be late by the other, so 25000 and 20000 allow 45 seconds
    // of silence.
    const double milliseconds = settings.at("pingInterval").get<double>() + settings.at("pingTimeout").get<double>();
    return {.Type = Kind::Open, .SilenceLimit = std::clamp(milliseconds / 1000, 0.0, MaxSilenceSeconds)};
}

// `17["move",{"x":"1"},7]` gives the name `move` and the payload `{"x":"1"}`; the 17 and the last
// 7 are ignored. Text of nothing but digits makes `substr` throw, so it ends as malformed.
SocketIOPacket DecodeEvent(std::string_view text) {
    if (text.starts_with('/')) return {};  // another namespace
    // Digits before the list ask for an acknowledgement, which we do not give.
    const Json list = ParseJson(text.substr(text.find_first_not_of("0123456789"))).value();
    return {.Type = Kind::Event,
            .Name = list.at(0).get<std::string>(),
            .Payload = list.size() > 1 ? DumpJson(list[1]) : "null"};
}

}  // namespace

SocketIOPacket SocketIOPacket::Decode(std::string_view text) {
    try {
        if (text.starts_with('0')) return DecodeOpen(text.substr(1));
        if (text.starts_with("42")) return DecodeEvent(text.substr(2));
    } catch (const std::exception&) {
        return {Kind::Malformed};
    }
    if (text.starts_with('2')) return {Kind::Ping};
    if (text.starts_with("40")) return {Kind::Joined};
    // The transport closes, the server sends us away, or it refuses to let us in.
    if (text.starts_with('1') || text.starts_with("41") || text.starts_with("44")) return {Kind::Closed};
    return {};
}

std::string SocketIOPacket::EncodeEvent(const std::string& name, const std::map<std::string, std::string>& fields) {
    return "42" + DumpJson(Json::array({name, Json(fields)}));
}
