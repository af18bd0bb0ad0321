// The bridge's transport: calls to the SDK, and the messages that come back.
#include "ads/VeltaCallSDK.h"

#include "ads/MaskMgr.h"
#include "ads/PlayerPrefsIDS.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "platform/services/Settings.h"
#include "ui/rewards/WidgetWheelOfFortune.h"

namespace {

// Fills each value that the caller did not give.
constexpr char NoValue[] = "strNull";

// The codes that are not the id of a point.
constexpr char InitSucceeded[] = "801", InitFailed[] = "802";
constexpr char BannerClosedByPlayer[] = "150", BoardWanted[] = "151";

/// The SDK takes exactly two values after `leading`.
VeltaCallSDK::Texts WithValues(VeltaCallSDK::Texts leading, const VeltaCallSDK::Texts& obj) {
    // One leading text and the value "a" become that text, "a" and "strNull". With more than two
    // values none is passed, and both places get the filler.
    const size_t size = leading.size() + 2;
    if (obj.size() <= 2) leading.insert(leading.end(), obj.begin(), obj.end());
    leading.resize(size, NoValue);
    return leading;
}

std::optional<VeltaCallSDK::Data> ParseAnswer(const std::string& message) {
    // Text that does not parse becomes null, which fails the object check like any other
    // non-object.
    const Json record = ParseJson(message).value_or(nullptr);
    if (!record.is_object()) return std::nullopt;
    const auto text = [&](const char* name) -> std::string {
        const auto field = record.find(name);
        // The SDK may send numbers or strings: a state of 1 and a state of "1" both give "1". A
        // missing field or another kind gives an empty text.
        if (field == record.end() || !(field->is_string() || field->is_number())) return "";
        return field->is_string() ? field->get<std::string>() : field->dump();
    };
    return VeltaCallSDK::Data{text("id"), text("state"), text("timeInterval"), text("act")};
}

/// Takes a copy, because an action may store its own successor.
void Run(VeltaCallSDK::Action action) {
    // A message can arrive before any action is stored, and calling an empty function would throw.
    if (action) action();
}

}  // namespace

void VeltaCallSDK::OnWake() {
    // The latest bridge to wake takes over Instance.
    Instance = this;
    GetObject().KeepAcrossScenes();
}

std::string VeltaCallSDK::CallPlugin(const std::string& method, const Texts& arguments) {
    // The class is kept for later calls until Forget drops it.
    if (!K7qPlugin) K7qPlugin = NativeBridge::FindClass(SDK_JAVA_CLASS);
    return K7qPlugin->CallStatic(method, arguments);
}

std::optional<std::string> VeltaCallSDK::TryPlugin(const std::string& method, const Texts& arguments) {
    try {
        return CallPlugin(method, arguments);
    } catch (const std::exception& error) {
        Log::Info(Format("not find func {0}", error.what()));
        return std::nullopt;
    }
}

void VeltaCallSDK::K7qCallSDK(const std::string& funcName, const Texts& obj) {
    TryPlugin("K7qCallIOS", WithValues({funcName}, obj));
}

VeltaCallSDK::Texts VeltaCallSDK::K7qCallSDKReturnString(const std::string& funcName, const Texts& obj) {
    // A failed call reads as "0", which IsOn takes as off, and the list still has the first item
    // that StateOf needs.
    return Split(TryPlugin("K7qCallIOSBackString", WithValues({funcName}, obj)).value_or("0"), ',');
}

void VeltaCallSDK::K7qCallSDKGameProgress(const std::string& funcName, const std::string& first,
                                          const std::string& second, const std::string& third,
                                          const std::string& fourth) {
    // Values not given go as empty texts here, not as NoValue.
    TryPlugin("getGameProgress", {funcName, first, second, third, fourth});
}

void VeltaCallSDK::K7qCallSDKGameProgressQVSDK(const std::string& key, const std::string& value) {
    TryPlugin("getGameProgressQVSDK", {key, value});
}

void VeltaCallSDK::K7qCallFireBase(const std::string& id, const std::string& parameter, const Texts& obj) {
    // Id, parameter and two values make four texts; the filler below brings them to the five that
    // getGameProgress is also given above.
    Texts arguments = WithValues({id, parameter}, obj);
    arguments.push_back(NoValue);
    TryPlugin("getGameProgress", arguments);
}

// The SDK has no message for the end of such a call, so there is no moment at which to close anything.
void VeltaCallSDK::K7qCallSDKAction(Action /*closeUI*/, const std::string& funcName) {
    // The name goes twice, as the function and as its first value.
    K7qCallSDK(funcName, {funcName});
}

void VeltaCallSDK::SendQueryStateID(const std::string& id, GetStateFunc callback) {
    // Stored before the call, so that an answer arriving during it finds its callback.
    listEvent[id] = std::move(callback);
    try {
        CallPlugin("getAndRe", {id, "", ""});
    } catch (const std::exception&) {
        Log::Error("发送查询状态id 出错");
    }
}

void VeltaCallSDK::ReportFighter(int fighterIndex) {
    // An index outside the table sends nothing.
    if (fighterIndex >= 0 && fighterIndex < std::ssize(MessageID::Fighters))
        K7qCallSDKGameProgress(MessageID::Fighters[fighterIndex]);
}

void VeltaCallSDK::ReportVisit(const std::string& firstEvent, const std::string& everyEvent) {
    if (Settings::GetInt(firstEvent) == 0) {
        // The event's name is also its settings key. It is marked before the call, so a report
        // that fails is not repeated; the first visit sends both events.
        Settings::SetInt(firstEvent, 1);
        K7qCallSDKGameProgress(firstEvent);
    }
    K7qCallSDKGameProgress(everyEvent);
}

void VeltaCallSDK::OnNativeMessage(const std::string& method, const std::string& argument) {
    // The keys are the names that the SDK sends, so they must stay the same when a C++ method is
    // renamed.
    static const std::map<std::string, void (VeltaCallSDK::*)(const std::string&)> withText = {
        {"SDKCallK7Q", &VeltaCallSDK::SDKCallK7Q},
        {"ThreadGetState", &VeltaCallSDK::ThreadGetState},
        {"GetCompanyName", &VeltaCallSDK::GetCompanyName},
    };
    static const std::map<std::string, void (VeltaCallSDK::*)()> plain = {
        {"StartADsTimer", &VeltaCallSDK::StartADsTimer},
        {"CloseBanner", &VeltaCallSDK::CloseBanner},
        {"LoadSuccessed", &VeltaCallSDK::LoadSuccessed},
        {"OpenStorePannel", &VeltaCallSDK::OpenStorePannel},
        {"SelectLevelPannel", &VeltaCallSDK::SelectLevelPannel},
        {"GameFailed", &VeltaCallSDK::GameFailed},
        {"GameSucces", &VeltaCallSDK::GameSucces},
    };
    if (withText.contains(method)) return (this->*withText.at(method))(argument);
    // These methods take no text, so the argument is dropped.
    if (plain.contains(method)) return (this->*plain.at(method))();
    Log::Error(Format("The publisher called an unknown method: {0}", method));
}

void VeltaCallSDK::ThreadGetState(const std::string& message) {
    const auto answer = ParseAnswer(message);
    if (!answer) return Log::Error(Format("The publisher's state answer is not a JSON record: {0}", message));
    dataMessage = *answer;
    // The query leaves the list before its callback runs, so the callback can query the same point
    // again. It gets a reference to dataMessage, which the next answer overwrites, so it must copy
    // what it wants to keep.
    const auto query = listEvent.extract(dataMessage.id);
    if (!query) return Log::Error("异步查询状态 出错");
    query.mapped()(dataMessage);
}

void VeltaCallSDK::SDKCallK7Q(const std::string& s) {
    // The code is what precedes the first bar: "801|x" gives "801", and a message with no bar is
    // taken whole.
    const std::string code = s.substr(0, s.find('|'));
    if (code == InitSucceeded || code == InitFailed) {
        // A failed init also counts as an answer and runs the action, so start-up goes on without
        // the SDK; only isInitSucced tells the two apart.
        awaitingInit_ = false;
        isInitSucced = code == InitSucceeded;
        KaiPing();
        Run(InitAndroidAction);
    } else if (code == ADsID::Pause || code == ADsID::SelectLvel || code == ADsID::Win || code == ADsID::StorePannel ||
               code == ADsID::Faild) {
        MaskMgr::SetShown(false);
    } else if (code == ADsID::InsertAD_01 || code == ADsID::Loading) {
        // The hold and the mask go first, so that the action waiting for the loading ad runs after
        // both are gone.
        adHold_.Release();
        MaskMgr::SetShown(false);
        // Lets the interstitial count run again.
        startTime = false;
        if (code == ADsID::Loading) LoadSuccessed();
    } else if (code == ADsID::AD_Spin) {
        // Closing this ad grants nothing; the spin comes with the GetSpinChance code.
        Log::Info("The wheel's ad has closed");
    } else if (code == ADsID::GetSpinChance) {
        GrantSpin();
    } else if (code == BannerClosedByPlayer) {
        // Zero means that no interval after closing is known, so the current one stays.
        if (closedUpdateTime != 0) updateInterval = closedUpdateTime;
    } else if (code == BoardWanted) {
        // Board requests are ignored until InitManager has set this flag in StartGame.
        if (isBoardAds) InformationBoard();
    } else if (rewardActions_.contains(code)) {
        // Checked last, so a reward action cannot take over one of the codes above.
        Run(rewardActions_.at(code));
    }
}

// Reached both by name from OnNativeMessage and through the Loading code.
void VeltaCallSDK::LoadSuccessed() { Run(LoadingSuccess); }

void VeltaCallSDK::GrantSpin() {
    // Saved first, so the grant is kept even when no wheel is there to be told.
    Settings::SetInt(PlayerPrefsIDS::ReadyToSpin, 1);
    if (WidgetWheelOfFortune::Instance) WidgetWheelOfFortune::Instance->SetDefalutSpinStage();
}
