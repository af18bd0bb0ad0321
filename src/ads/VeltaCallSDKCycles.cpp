// What the bridge does with no screen asking: the handshake, and the banner and interstitial cycles.
#include "ads/MaskMgr.h"
#include "ads/PlayerPrefsIDS.h"
#include "ads/TimerScheduler.h"
#include "ads/VeltaCallSDK.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Settings.h"
#include "platform/widgets/TextInput.h"

namespace {

constexpr float BannerRetrySeconds = 30;
constexpr uint32_t FirstRunMilliseconds = 120000;

void LogBadInterval(const VeltaCallSDK::Data& data) {
    Log::Error(Format("Bad interval for ad point {0}: timeInterval \"{1}\", act \"{2}\"", data.id, data.timeInterval,
                      data.act));
}

}  // namespace

bool VeltaCallSDK::FirstRunIsOver() { return Settings::GetInt(PlayerPrefsIDS::CheckFirstInGame) != 0; }

void VeltaCallSDK::OnFrame() {
    // Lets a developer get past an SDK that never answers. Once it has answered, or while a name is being typed, the
    // letter is only a letter.
    if (awaitingInit_ && TextInput::GameKeyWentDown(Key::X)) SDKCallK7Q("802|0");
    if (Instance->index == 0 && FirstRunIsOver()) TimeManager();
    if (!Instance->startTime && FirstRunIsOver()) StartFifty();
    TimerScheduler::Tick();
}

void VeltaCallSDK::InitAndroid(Action action) {
    awaitingInit_ = true;
    K7qCallSDK(ADsID::initAndroid);
    InitAndroidAction = std::move(action);
}

void VeltaCallSDK::KaiPing() {
    if (RequestIfOn(ADsID::KaiPing)) ReportVisit(MessageID::KaiPingNumber, MessageID::KaiPingTimes);
    QueryBanner();
}

void VeltaCallSDK::TimeManager() {
    if (Time::UnscaledNow() <= lastInterval + updateInterval) return;
    lastInterval = Time::UnscaledNow();
    OpenBanner();
}

void VeltaCallSDK::OpenBanner() {
    Log::Info(Format("isADsOpen {0}", isADsOpen));
    if (isADsOpen && !opened) QueryBanner();
}

void VeltaCallSDK::QueryBanner() {
    SendQueryStateID(ADsID::OpenBannerTop, [self = Handle(this)](const Data& data) {
        if (self) self->Banner(data);
    });
}

void VeltaCallSDK::Banner(const Data& data) {
    if (!IsOn(data.state)) {
        updateTime = updateInterval = BannerRetrySeconds;
        return;
    }
    K7qCallSDK(ADsID::OpenBannerTop);
    const auto interval = ParseFloat(data.timeInterval), afterClosing = ParseFloat(data.act);
    if (!interval || !afterClosing) return LogBadInterval(data);
    updateTime = updateInterval = *interval;
    closedUpdateTime = *afterClosing;
}

void VeltaCallSDK::CloseBanner() {
    if (!isADsOpen) return;
    opened = true;
    Log::Info("关闭  Banner");
    K7qCallSDK(ADsID::CloseBanner);
}

void VeltaCallSDK::StartFifty() {
    if (startTime) return;
    fiftyTime += Time::Delta();
    if (fiftyTime < waiteTime) return;
    SendQueryStateID(ADsID::InsertAD_01, [self = Handle(this)](const Data& data) {
        if (self) self->Fifty(data);
    });
    fiftyTime = 0;
    startTime = true;
    Log::Info("50s显示一次广告");
}

void VeltaCallSDK::Fifty(const Data& data) {
    Log::Info("50秒状态" + data.state);
    if (!IsOn(data.state)) return;
    // Checked before pausing: only the end of an ad resumes the game, and an interval of nothing would pause it again
    // in the next frame. This ad is skipped, and the count starts over.
    const auto interval = ParseFloat(data.timeInterval);
    if (!interval || *interval <= 0) {
        startTime = false;
        return LogBadInterval(data);
    }
    MaskMgr::SetShown(true);
    adHold_.Take();
    waiteTime = *interval;
    K7qCallSDK(ADsID::InsertAD_01);
}

void VeltaCallSDK::StartADsTimer() {
    if (FirstRunIsOver()) return;
    Log::Info("第一次打开游戏，2分钟之后再开广告");
    DelayADsTimer = TimerScheduler::AddTimer(FirstRunMilliseconds, 0, [self = Handle(this)] {
        if (self) self->DelayToOpenADs();
    });
}

void VeltaCallSDK::DelayToOpenADs() {
    TimerScheduler::RemoveTimer(DelayADsTimer);
    Settings::SetInt(PlayerPrefsIDS::CheckFirstInGame, 1);
    Log::Info("2分钟到了开启广告");
}
