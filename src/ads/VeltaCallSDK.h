#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/ADsID.h"
#include "ads/MessageID.h"
#include "platform/core/TimeHold.h"
#include "platform/services/NativeBridge.h"

/// The only way in and out of the publisher's SDK, which decides where and when ads appear.
/// A missing or failing SDK is logged, and every point then reads as off.
class VeltaCallSDK : public NativeReceiver {
public:
    /// The SDK's answer to an asynchronous state query.
    struct Data {
        std::string id, state;
        std::string timeInterval;  ///< seconds to the next query
        std::string act;           ///< the same, after the player has closed the banner
    };
    using GetStateFunc = std::function<void(const Data&)>;
    using Action = std::function<void()>;
    using Texts = std::vector<std::string>;

    static constexpr char SDK_JAVA_CLASS[] = "com.brevalink.sdk.K7qPlugin";
    /// The SDK addresses its messages to the object of this name.
    static constexpr char ObjectName[] = "VeltaCallSDK";

    static inline Handle<VeltaCallSDK> Instance;

    // Calls to the SDK.
    static void K7qCallSDK(const std::string& funcName, const Texts& obj = {});
    /// Item 0 is the point's state.
    static Texts K7qCallSDKReturnString(const std::string& funcName, const Texts& obj = {});
    static void K7qCallSDKGameProgress(const std::string& funcName, const std::string& first = "",
                                       const std::string& second = "", const std::string& third = "",
                                       const std::string& fourth = "");
    static void K7qCallSDKGameProgressQVSDK(const std::string& key, const std::string& value);
    static void K7qCallFireBase(const std::string& id, const std::string& parameter, const Texts& obj = {});
    static void K7qCallSDKAction(Action closeUI, const std::string& funcName);
    /// Replaces a query for the same point that is still unanswered.
    static void SendQueryStateID(const std::string& id, GetStateFunc callback);
    /// Drops the unanswered queries and the link to the SDK, as at launch.
    static void Forget() {
        K7qPlugin = nullptr;
        listEvent.clear();
    }

    static std::string StateOf(const std::string& id) { return K7qCallSDKReturnString(id).front(); }
    static bool IsOn(const std::string& state) { return state == "1" || state == "3"; }
    /// Requests the point if the SDK has it switched on, and answers whether it had.
    static bool RequestIfOn(const std::string& id);
    /// Reports that the carousel shows this fighter.
    static void ReportFighter(int fighterIndex);
    /// Reports `firstEvent` the first time ever, and `everyEvent` each time.
    static void ReportVisit(const std::string& firstEvent, const std::string& everyEvent);

    // Messages from the SDK.
    void SDKCallK7Q(const std::string& s);
    void ThreadGetState(const std::string& message);
    void GetCompanyName(const std::string& name) { companyName = name; }

    // The handshake and the two cycles.
    void Init() { GetObject().Name = ObjectName; }
    void InitAndroid(Action action);
    void CloseBanner();
    /// Starts the ad-free minutes of the first run, after which the cycles may run. The SDK calls it by name.
    void StartADsTimer();

    // The screens' ad points.
    void Pause() { RequestIfOn(ADsID::Pause); }
    void GoToHangar() { RequestIfOn(ADsID::GotoHanger); }
    void AD_Spin() { RequestIfOn(ADsID::AD_Spin); }
    void AD_Support() { RequestIfOn(ADsID::AD_Support); }
    void AD_Start() { RequestIfOn(ADsID::AD_Start); }
    void AD_SelectMap() { RequestIfOn(ADsID::AD_SelectMap); }
    void MissileSlot1() { RequestIfOn(ADsID::MissileSlot1); }
    void MissileSlot2() { RequestIfOn(ADsID::MissileSlot2); }
    void MissileSlot3() { RequestIfOn(ADsID::MissileSlot3); }
    void Wait4Spawn() { RequestIfOn(ADsID::Wait4Spawn); }
    void InformationBoard() { RequestIfOn(ADsID::InformationBoard); }
    /// Asks for another wheel spin, which a later message grants. False when there is none to be had.
    bool GetSpinChance();
    void OpenStorePannel() { RequestMasked(ADsID::StorePannel); }
    void SelectLevelPannel() { RequestMasked(ADsID::SelectLvel); }
    void GameFailed() { RequestMasked(ADsID::Faild); }
    void GameSucces() { RequestMasked(ADsID::Win); }
    /// Runs `action` when the loading ad has ended, or at once when there is none.
    void Loading(Action action);
    void LoadSuccessed();
    void RewardPoint51(Action action) { RequestReward(ADsID::RewardPoint51, std::move(action)); }
    void RewardPoint52(Action action) { RequestReward(ADsID::RewardPoint52, std::move(action)); }
    void RewardPoint53(Action action) { RequestReward(ADsID::RewardPoint53, std::move(action)); }
    void RewardPoint54(Action action) { RequestReward(ADsID::RewardPoint54, std::move(action)); }
    void RewardPoint55(Action action) { RequestReward(ADsID::RewardPoint55, std::move(action)); }
    void RewardPoint56(Action action) { RequestReward(ADsID::RewardPoint56, std::move(action)); }
    void VideoCoin_500(Action action) { RequestReward(ADsID::VideoCoin_500, std::move(action)); }

    std::optional<std::string> companyName;  ///< nothing until the SDK has sent one
    bool isInitSucced = false;
    bool startProtection = false;  ///< the cycles have been armed
    bool isBoardAds = false;

    // The banner cycle, in real seconds.
    bool isADsOpen = true;
    bool opened = false;  ///< the banner has been closed for good
    int index = -1;       ///< the cycle runs while this is 0
    float lastInterval = 0, updateInterval = 0;
    float updateTime = 30, closedUpdateTime = 0;

    // The interstitial cycle, in seconds of game time.
    bool startTime = true;  ///< the count stands still while this is set
    float waiteTime = 50, fiftyTime = 0;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnNativeMessage(const std::string& method, const std::string& argument) override;

    /// Throws when the SDK is missing or fails.
    static std::string CallPlugin(const std::string& method, const Texts& arguments);
    /// The same, but a failure is logged and gives nothing.
    static std::optional<std::string> TryPlugin(const std::string& method, const Texts& arguments);
    static bool FirstRunIsOver();

    void KaiPing();
    void TimeManager();
    void OpenBanner();
    void QueryBanner();
    void Banner(const Data& data);
    void StartFifty();
    void Fifty(const Data& data);
    void DelayToOpenADs();

    void RequestMasked(const std::string& id);
    void RequestReward(const std::string& id, Action action);
    void GrantSpin();

    static inline Handle<NativeClass> K7qPlugin;
    static inline std::map<std::string, GetStateFunc> listEvent;

    Action InitAndroidAction, LoadingSuccess;
    std::map<std::string, Action> rewardActions_;  ///< by point id
    uint32_t DelayADsTimer = 0;
    Data dataMessage;
    bool awaitingInit_ = false;  ///< the init point has been sent and not yet answered
    TimeHold adHold_;            ///< while an interstitial is up
};
