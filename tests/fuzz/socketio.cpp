// What a match server sends over the WebSocket: text fragments, joined into Socket.IO packets. Each fragment is a
// byte (its length in the low seven bits, the final flag in the high one) followed by that many bytes.
#include "FuzzGame.h"
#include "platform/services/socketio/MessageJoiner.h"
#include "platform/services/socketio/SocketIOPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MessageJoiner joiner;
    for (size_t at = 0; at < size;) {
        const size_t length = std::min<size_t>(data[at] & 0x7F, size - at - 1);
        const bool final = data[at] & 0x80;
        const std::string_view fragment = Bytes(data + at + 1, length);
        at += 1 + length;
        switch (joiner.Add(fragment, final)) {
            case MessageJoiner::Step::Partial: continue;
            case MessageJoiner::Step::TooLong: joiner.Take(); continue;
            case MessageJoiner::Step::Whole: break;
        }
        SocketIOPacket::Decode(joiner.Take());
    }
    // The whole input as one message too, as most messages come in one frame.
    SocketIOPacket::Decode(Bytes(data, size));
    return 0;
}
