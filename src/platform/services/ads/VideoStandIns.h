#pragma once

#include "platform/core/Handle.h"
#include "platform/services/ads/VideoNetworks.h"

/// What the stand-ins for the video networks share. They show nothing: a video ends in the frame after it began.
class VideoStandIn : public Tracked {
public:
    bool HasVideos = false;    ///< whether a request is filled
    bool WatchedToEnd = true;  ///< whether a showing earns its reward

protected:
    /// Runs `event` between frames, unless the stand-in has gone by then.
    void Post(std::function<void()> event);
};

/// Fills or refuses requests for the zones that it was configured with.
class AdColonyStandIn : public AdColonySdk, public VideoStandIn {
public:
    void Configure(const std::string& appKey, const Options& options, const std::vector<std::string>& zones) override;
    void RequestAd(const std::string& zoneId) override;
    void ShowAd(const VideoAd& ad) override;

private:
    std::vector<std::string> zones_;
};

/// Reports each showing to the reward listener.
class TapsellStandIn : public TapsellSdk, public VideoStandIn {
public:
    void Initialize(const std::string&) override {}
    void SetRewardListener(RewardListener listener) override { listener_ = std::move(listener); }
    void ShowAd(const VideoAd& ad, const ShowOptions& options) override;

private:
    RewardListener listener_;
};

/// Reports each caching and each showing to its listener.
class RaykaStandIn : public RaykaPlugin, public VideoStandIn {
public:
    void Initialize(std::shared_ptr<Listener> listener) override { listener_ = std::move(listener); }
    void CacheVideo(const std::string& zoneId) override;
    void ShowVideo(const std::string& zoneId) override;

private:
    std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
};
