// The words for the publisher bridge.
#include "ads/VeltaCallSDK.h"
#include "drive/Verbs.h"

namespace {

const Probe handshake("handshake: waiting, succeeded or failed", [](const Args&) -> std::string {
    const VeltaCallSDK* bridge = VeltaCallSDK::Instance;
    // startProtection has to be set before isInitSucced counts; without it, or without a bridge,
    // the handshake is still waiting.
    if (!bridge || !bridge->startProtection) return "waiting";
    return bridge->isInitSucced ? "succeeded" : "failed";
});

}  // namespace
