#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/ADReason.h"
#include "data/ADSystem.h"
#include "data/CommonDB.h"
#include "platform/core/Component.h"
#include "platform/services/ads/VideoNetworks.h"

/// Grants the rewards of video ads, and keeps the video networks of the store build.
class VideoADManager : public Component {
public:
    static inline Handle<VideoADManager> Me;
    /// What a network's reward is taken to be for.
    static inline ADReason CurReason = ADReason::None;
    static inline ADKind CurKind = ADKind::None;

    // The networks' SDKs, set in the scene.
    std::shared_ptr<AdColonySdk> AdColony;
    std::shared_ptr<TapsellSdk> Tapsell;
    std::function<std::shared_ptr<RaykaPlugin>()> MakeRaykaPlugin;

    std::optional<VideoAd> ADColonyVideo;
    VideoAd TapsellResult;
    bool tapsellAvailable = false, taplighAvailable = false, deemaAvailable = false, raykaAvailable = false;

    /// Grants the reward at once; the player is not made to watch anything.
    static void ShowRewardVideo(ADReason reason) { Me->FinalizeAD(reason); }
    /// Only notes the reason.
    static void ShowInterstital();
    void FinalizeAD(ADReason reason);

    /// Once, when the profile has loaded. A network that has no row in the database is left out.
    void InitADSystems();
    /// Requests a video from each network of the store build that has none.
    static void ReloadALLSystems();
    static bool IsReady(ADSystem network);
    /// Plays the video of a network that is ready.
    void ShowAd(ADSystem network, ADKind kind);

    /// The network's first row, or null.
    static const CommonDB::ADSystemData* ADSystemInfo(ADSystem network);
    /// The zone id, or "none".
    static std::string ADSystemUnitId(ADSystem network, ADKind kind);

    // Tapligh's handlers.
    void OnAdReady() { taplighAvailable = true; }
    void OnAdResult(const std::string& result);
    void OnLoadError(const std::string& result) { OnAdResult(result); }
    void OnRewardReady(int reward);

private:
    void OnWake() override { Me = this; }

    void InitTapsell();
    void InitRayka();
    void InitADColony();

    void LoadTapsellAd() { tapsellAvailable = false; }
    void LoadTaplighAd() { taplighAvailable = false; }
    void LoadDeemaAd();
    void LoadRaykaAD();
    void LoadADColonyAd();

    void ShowTapsellAd();
    void ShowTaplighAd();
    void ShowDeemaAd();
    void ShowRaykaAd();
    void ShowVeltaAd() { HandleVeltaADsShowResult(); }
    void ShowADColonyAd() { AdColony->ShowAd(ADColonyVideo.value()); }
    void HandleVeltaADsShowResult() { FinalizeAD(CurReason); }

    std::shared_ptr<RaykaPlugin> RaykaAD;
};
