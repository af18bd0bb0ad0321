#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

// What the game needs of each video-ad network. Every event arrives on the main thread, between frames.

/// A video that a network has ready.
struct VideoAd {
    std::string ZoneId;
};

/// A network that is configured with its zones, and fills requests for them.
class AdColonySdk {
public:
    struct Options {
        bool Landscape = false;
        bool ConsentRequired = false;
        std::string Consent;
    };

    virtual ~AdColonySdk() = default;
    virtual void Configure(const std::string& appKey, const Options& options,
                           const std::vector<std::string>& zones) = 0;
    virtual void RequestAd(const std::string& zoneId) = 0;
    virtual void ShowAd(const VideoAd& ad) = 0;

    Event<> ConfigurationCompleted;
    Event<VideoAd> RequestFilled;
    Event<std::string> RequestFailed;  ///< with the zone
    Event<VideoAd> Expiring;
    Event<> RewardGranted;
};

/// A network that reports how each showing ended.
class TapsellSdk {
public:
    struct ShowOptions {
        bool BackDisabled = false, Immersive = false, ShowDialog = false, LockedToLandscape = false;
    };
    using RewardListener = std::function<void(bool completed, bool rewarded)>;

    virtual ~TapsellSdk() = default;
    virtual void Initialize(const std::string& key) = 0;
    virtual void SetRewardListener(RewardListener listener) = 0;
    virtual void ShowAd(const VideoAd& ad, const ShowOptions& options) = 0;
};

/// A network that caches one video per zone, and reports to a listener.
class RaykaPlugin {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onPopupReady() {}
        virtual void onPopupShow() {}
        virtual void onPopupFail() {}
        virtual void onPopupRequest() {}
        virtual void onPopupClose() {}
        virtual void onPopupClick() {}
        virtual void onVideoReady() {}
        virtual void onVideoFail() {}
        virtual void onVideoRequest() {}
        virtual void onVideoStart() {}
        virtual void onVideoClick() {}
        virtual void onVideoResult(bool /*state*/) {}
    };

    virtual ~RaykaPlugin() = default;
    virtual void Initialize(std::shared_ptr<Listener> listener) = 0;
    virtual void CacheVideo(const std::string& zoneId) = 0;
    virtual void ShowVideo(const std::string& zoneId) = 0;
};
