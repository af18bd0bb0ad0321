/*
 * Imitates three video networks by reporting outcomes that two flags decide. Results go through
 * the mailbox, so a caller has its call back before the event or listener answers.
 */
#include "platform/services/ads/VideoStandIns.h"

#include <algorithm>

#include "platform/core/Mailbox.h"

void VideoStandIn::Post(std::function<void()> event) {
    // The handle is tested only on delivery, which lets the events capture a bare `this`.
    Mailbox::Post([self = Handle(this), event = std::move(event)] {
        if (self) event();
    });
}

void AdColonyStandIn::Configure(const std::string&, const Options&, const std::vector<std::string>& zones) {
    zones_ = zones;
    Post([this] { ConfigurationCompleted.Raise(); });
}

void AdColonyStandIn::RequestAd(const std::string& zoneId) {
    // A zone that was not configured fails even when videos are available.
    if (HasVideos && std::ranges::count(zones_, zoneId) > 0)
        Post([this, zoneId] { RequestFilled.Raise({zoneId}); });
    else
        Post([this, zoneId] { RequestFailed.Raise(zoneId); });
}

void AdColonyStandIn::ShowAd(const VideoAd&) {
    if (WatchedToEnd) Post([this] { RewardGranted.Raise(); });
}

void TapsellStandIn::ShowAd(const VideoAd&, const ShowOptions&) {
    if (listener_) Post([this] { listener_(WatchedToEnd, WatchedToEnd); });
}

void RaykaStandIn::CacheVideo(const std::string&) {
    // The flag is read on delivery, not at the call. Until Initialize, the default listener
    // ignores the result.
    Post([this] { HasVideos ? listener_->onVideoReady() : listener_->onVideoFail(); });
}

void RaykaStandIn::ShowVideo(const std::string&) {
    Post([this] { listener_->onVideoResult(HasVideos && WatchedToEnd); });
}
