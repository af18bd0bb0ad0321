// Setting up, loading and showing, network by network.
#include "ads/RaykaCallBacks.h"
#include "ads/VideoADManager.h"
#include "data/GameDic.h"
#include "net/TarvikAnalytics.h"
#include "net/TarvikDebug.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace {

bool IsBazaarBuild() { return GameDic::Store.EnumStore == EnumStores::CafeBazaar; }

// Logs the missing row, so that the callers can simply return and leave their network out.
const CommonDB::ADSystemData* RowForSetUp(ADSystem network) {
    const CommonDB::ADSystemData* row = VideoADManager::ADSystemInfo(network);
    if (!row) Log::Error(Format("The database has no keys for the ad network {0}", NameOf(network)));
    return row;
}

}  // namespace

// The store decides which networks exist: the CafeBazaar build sets up Tapsell and Rayka, any
// other build only ADColony. A missing Tapsell row does not keep Rayka from starting.
void VideoADManager::InitADSystems() {
    if (!IsBazaarBuild()) return InitADColony();
    InitTapsell();
    InitRayka();
}

void VideoADManager::ReloadALLSystems() {
    // Needed before the log line too, since IsReady reads through Me without a check.
    if (!Me) return;
    TarvikDebug::Log(Format("Ready: Tapsell {0}, Tapligh {1}, Deema {2}, Rayka {3}, ADColony {4}", Me->tapsellAvailable,
                            Me->taplighAvailable, Me->deemaAvailable, Me->raykaAvailable, IsReady(ADSystem::ADColony)));
    if (!IsBazaarBuild()) {
        // A video already held is kept, so calling this repeatedly does not request a second one
        // over it.
        if (!Me->ADColonyVideo) Me->LoadADColonyAd();
        return;
    }
    if (!Me->tapsellAvailable) Me->LoadTapsellAd();
    if (!Me->taplighAvailable) Me->LoadTaplighAd();
    if (!Me->deemaAvailable) Me->LoadDeemaAd();
    if (!Me->raykaAvailable) Me->LoadRaykaAD();
}

bool VideoADManager::IsReady(ADSystem network) {
    switch (network) {
        case ADSystem::Tapsell: return Me->tapsellAvailable;
        case ADSystem::Tapligh: return Me->taplighAvailable;
        case ADSystem::Deema: return Me->deemaAvailable;
        case ADSystem::Rayka: return Me->raykaAvailable;
        // ADColony has no flag of its own. The held video is the sign: RequestFilled puts it there
        // and RewardGranted takes it away.
        case ADSystem::ADColony: return Me->ADColonyVideo.has_value();
        case ADSystem::AdMob:
        case ADSystem::VeltaAds: return true;
        case ADSystem::None:
        case ADSystem::Chartboost: break;
    }
    return false;
}

// Every network has only its rewarded video to show, whatever the kind.
void VideoADManager::ShowAd(ADSystem network, ADKind /*kind*/) {
    switch (network) {
        case ADSystem::Tapsell: return ShowTapsellAd();
        case ADSystem::Tapligh: return ShowTaplighAd();
        case ADSystem::Deema: return ShowDeemaAd();
        case ADSystem::Rayka: return ShowRaykaAd();
        // Plays nothing and goes straight to the payout for CurReason.
        case ADSystem::VeltaAds: return ShowVeltaAd();
        // Taking the value of an empty optional throws, so IsReady must have said yes before this
        // is called.
        case ADSystem::ADColony: return ShowADColonyAd();
        case ADSystem::AdMob:
        case ADSystem::None:
        case ADSystem::Chartboost: break;
    }
}

void VideoADManager::InitTapsell() {
    const auto* row = RowForSetUp(ADSystem::Tapsell);
    if (!row) return;
    Tapsell->Initialize(row->Key);
    // Holds a Handle instead of a bare pointer, because the SDK keeps the listener and may call it
    // after this component is gone.
    Tapsell->SetRewardListener([self = Handle(this)](bool completed, bool rewarded) {
        // Both are required: a video broken off, or one finished without a reward, pays nothing.
        if (!self || !completed || !rewarded) return;
        self->tapsellAvailable = false;
        // CurReason is static and read when the listener runs, so a reason changed while the video
        // plays is the one that gets paid.
        self->FinalizeAD(CurReason);
    });
}

void VideoADManager::ShowTapsellAd() {
    // Lowered before the video starts, so the same result is not offered again and the next
    // ReloadALLSystems sees the network as empty.
    tapsellAvailable = false;
    Tapsell->ShowAd(TapsellResult,
                    {.BackDisabled = true, .Immersive = false, .ShowDialog = true, .LockedToLandscape = true});
}

void VideoADManager::ShowTaplighAd() {
    taplighAvailable = false;
    TarvikDebug::Log("Show Tapligh Ad");
}

void VideoADManager::OnAdResult(const std::string& result) {
    taplighAvailable = false;
    TarvikDebug::Log("Tapligh OnAdResult :" + result);
}

// The ad counts as used up whatever the amount, but an amount of 0 or less grants nothing.
void VideoADManager::OnRewardReady(int reward) {
    taplighAvailable = false;
    if (reward > 0) FinalizeAD(CurReason);
}

void VideoADManager::LoadDeemaAd() {
    TarvikDebug::Log("Start Loading Deema AD ...");
    deemaAvailable = false;
}

void VideoADManager::ShowDeemaAd() {
    deemaAvailable = false;
    TarvikDebug::Log("Playing Deema AD");
}

// RaykaAD stays null until this has run, which is why loading and showing check it first. No row
// is demanded here; without one, the later calls pass "none" as the zone.
void VideoADManager::InitRayka() {
    RaykaAD = MakeRaykaPlugin();
    RaykaAD->Initialize(std::make_shared<RaykaCallBacks>());
}

void VideoADManager::LoadRaykaAD() {
    raykaAvailable = false;
    if (RaykaAD) RaykaAD->CacheVideo(ADSystemUnitId(ADSystem::Rayka, ADKind::RewardVideo));
}

void VideoADManager::ShowRaykaAd() {
    raykaAvailable = false;
    if (RaykaAD) RaykaAD->ShowVideo(ADSystemUnitId(ADSystem::Rayka, ADKind::RewardVideo));
    TarvikDebug::Log("Show Rayka Ad");
}

void VideoADManager::InitADColony() {
    const auto* row = RowForSetUp(ADSystem::ADColony);
    if (!row) return;
    // Consent must be explicit. With no stored tag the default of -1 gives "0", as does a stored
    // 0; only a stored 1 gives "1".
    const bool consents = TarvikAnalytics::GetTag("gdpr_consent", -1) == 1;
    // Both zones are declared here, although LoadADColonyAd only ever requests the rewarded one.
    AdColony->Configure(row->Key, {.Landscape = true, .ConsentRequired = true, .Consent = consents ? "1" : "0"},
                        {row->RewardVideo, row->Skippable});

    // A restored account sets the networks up again, and a reward must still be granted only once.
    AdColony->RequestFailed.Clear();
    AdColony->RequestFilled.Clear();
    AdColony->Expiring.Clear();
    AdColony->RewardGranted.Clear();

    // Each handler that touches the component gets a copy of this handle and checks it, as the SDK
    // object is shared and can outlive the component.
    const Handle self(this);
    AdColony->RequestFailed += [](std::string zoneId) { TarvikDebug::Log("AD Colony Failed to Load AD :" + zoneId); };
    AdColony->RequestFilled += [self](VideoAd ad) {
        if (self) self->ADColonyVideo = ad;
    };
    // The replacement is asked for in the expiring video's own zone, and arrives through
    // RequestFilled like any other.
    AdColony->Expiring += [self](VideoAd ad) {
        if (self) self->AdColony->RequestAd(ad.ZoneId);
    };
    AdColony->RewardGranted += [self] {
        if (!self) return;
        // Emptied before the payout, so that anything FinalizeAD sets off already finds the
        // network without a video.
        self->ADColonyVideo.reset();
        self->FinalizeAD(CurReason);
    };
}

void VideoADManager::LoadADColonyAd() { AdColony->RequestAd(ADSystemUnitId(ADSystem::ADColony, ADKind::RewardVideo)); }
