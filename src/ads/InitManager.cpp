/*
 * Shows the notice, starts the SDK handshake half a second later, and on its answer arms the
 * bridge's cycles and hides the notice after three more seconds.
 */
#include "ads/InitManager.h"

#include "ads/VeltaCallSDK.h"
#include "platform/core/Log.h"

namespace {

constexpr float InitDelay = 0.5f;
constexpr float NoticeSeconds = 3;

}  // namespace

void InitManager::OnWake() {
    if (jiankang) jiankang->SetActive(true);
    CallLater(InitDelay, [this] { StartAndroidInit(); });
}

void InitManager::OnStart() { VeltaCallSDK::ReportVisit(MessageID::HealthPageNumber, MessageID::HealthPageTimes); }

void InitManager::StartAndroidInit() {
    // The bridge outlives scenes, so the answer may come when this component is gone; the handle
    // is checked first.
    VeltaCallSDK::Instance->InitAndroid([self = Handle(this)] {
        if (self) self->InitSucced();
    });
}

void InitManager::InitSucced() {
    if (VeltaCallSDK::Instance->isInitSucced) Log::Info("初始化安卓成功");
    // Runs after a failed init too, so the notice does not stay up.
    StartGame();
    VeltaCallSDK::K7qCallSDK(ADsID::GameStarted);
}

void InitManager::StartGame() {
    VeltaCallSDK& bridge = *VeltaCallSDK::Instance;
    // Lets a second answer pass without restarting the banner clock.
    if (bridge.startProtection) return;
    bridge.isBoardAds = true;
    bridge.startProtection = true;
    bridge.index = 0;
    bridge.lastInterval = Time::UnscaledNow();
    bridge.startTime = false;
    CallLater(NoticeSeconds, [this] { Hide(); });
}

void InitManager::Hide() {
    if (jiankang) jiankang->SetActive(false);
    if (_loading) _loading->SetActive(false);
}
