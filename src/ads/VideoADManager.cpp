/*
 * Pays out a video ad according to the reason it was requested for, and finds each network's zone
 * ids in the database. The network handlers end in FinalizeAD, to which they pass the shared
 * CurReason.
 */
#include "ads/VideoADManager.h"

#include <algorithm>

#include "ads/GUILoadingAd.h"
#include "net/PacketManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"
#include "ui/rewards/WidgetWheelOfFortune.h"

void VideoADManager::ShowInterstital() {
    CurReason = ADReason::Interstitial;
    CurKind = ADKind::Skippable;
}

// Only the wheel and energy reasons grant something here; any other reason just hides the loading
// screen and is counted. Energy is granted even when there is no GUI.
void VideoADManager::FinalizeAD(ADReason reason) {
    if (reason == ADReason::SpinWheel && GUIManager::Me && GUIManager::Me->WheelOfFortune)
        GUIManager::Me->WheelOfFortune->AdShowedSuccessfullty();
    if (reason == ADReason::Energy) PacketManager::ShopFillenergy();
    if (GUIManager::Me && GUIManager::Me->LoadingAd) GUIManager::Me->LoadingAd->Hide();
    TarvikAnalytics::AddTag(Format("vid_finish_{0}", NameOf(reason)), 1);
}

// The result points into the table itself, so callers must neither keep it past a change of the
// table nor delete it.
const CommonDB::ADSystemData* VideoADManager::ADSystemInfo(ADSystem network) {
    const auto row = std::ranges::find(CommonDB::AdSystemKeys, network, &CommonDB::ADSystemData::AdSystem);
    return row == CommonDB::AdSystemKeys.end() ? nullptr : &*row;
}

// A missing row and a kind outside the three both end in "none", so callers always have a string
// to pass on.
std::string VideoADManager::ADSystemUnitId(ADSystem network, ADKind kind) {
    const CommonDB::ADSystemData* row = ADSystemInfo(network);
    if (row && kind == ADKind::RewardVideo) return row->RewardVideo;
    if (row && kind == ADKind::Skippable) return row->Skippable;
    if (row && kind == ADKind::Banner) return row->Banner;
    return "none";
}
