#pragma once

#include "platform/services/ads/VideoNetworks.h"

/// Hands the Rayka plugin's video events to the video-ad manager.
class RaykaCallBacks : public RaykaPlugin::Listener {
public:
    void onVideoReady() override;
    void onVideoFail() override;
    void onVideoResult(bool state) override;
};
