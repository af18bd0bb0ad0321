// The ad points that screens ask for.
#include "ads/DialogMgr.h"
#include "ads/MaskMgr.h"
#include "ads/VeltaCallSDK.h"
#include "platform/core/Log.h"

namespace {

// Shown to the player when a reward point is off, but only logged for the spin.
constexpr char NoAdAvailable[] = "暂无广告";

}  // namespace

bool VeltaCallSDK::RequestIfOn(const std::string& id) {
    const bool on = IsOn(StateOf(id));
    if (on) K7qCallSDK(id);
    return on;
}

bool VeltaCallSDK::GetSpinChance() {
    const bool requested = RequestIfOn(ADsID::GetSpinChance);
    if (!requested) Log::Info(NoAdAvailable);
    return requested;
}

// The mask goes up only once a request has really gone out, so a point that is off cannot leave
// the screen covered.
void VeltaCallSDK::RequestMasked(const std::string& id) {
    if (FirstRunIsOver() && RequestIfOn(id)) MaskMgr::SetShown(true);
}

void VeltaCallSDK::Loading(Action action) {
    // Stored before the state is asked for, because LoadSuccessed runs at once when the point is
    // off.
    LoadingSuccess = std::move(action);
    if (!RequestIfOn(ADsID::Loading)) return LoadSuccessed();
    // Keeps OnFrame from counting towards the timed interstitial, which would otherwise start
    // during the loading ad.
    Instance->startTime = true;
    MaskMgr::SetShown(true);
}

void VeltaCallSDK::RequestReward(const std::string& id, Action action) {
    // A second request for the same id replaces the action of the first.
    rewardActions_[id] = std::move(action);
    if (!RequestIfOn(id) && DialogMgr::_Instance) DialogMgr::_Instance->ShowDialog(NoAdAvailable);
}
