// The words for the publisher bridge.
#include "ads/AboutUI.h"
#include "ads/VeltaCallSDK.h"
#include "drive/Verbs.h"
#include "ui/GUIManager.h"

namespace {

const Verb about("about: opens the about panel", [](const Args&) { GUIManager::Me->About->Open(); });

const Probe handshake("handshake: waiting, succeeded or failed", [](const Args&) -> std::string {
    const VeltaCallSDK* bridge = VeltaCallSDK::Instance;
    if (!bridge || !bridge->startProtection) return "waiting";
    return bridge->isInitSucced ? "succeeded" : "failed";
});

}  // namespace
