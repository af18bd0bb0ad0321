/*
 * Keeps raykaAvailable in step with the plugin: a ready video sets it, a failure or a result
 * clears it.
 */
#include "ads/RaykaCallBacks.h"

#include "ads/VideoADManager.h"
#include "net/TarvikDebug.h"
#include "platform/core/Text.h"

void RaykaCallBacks::onVideoReady() {
    VideoADManager::Me->raykaAvailable = true;
    TarvikDebug::Log("Rayka AD Ready");
}

void RaykaCallBacks::onVideoFail() { VideoADManager::Me->raykaAvailable = false; }

void RaykaCallBacks::onVideoResult(bool state) {
    VideoADManager::Me->raykaAvailable = false;
    TarvikDebug::Log(Format("Rayka AD Result:{0}", state));
    // Only a true result finalizes the ad, under the reason current at that moment.
    if (state) VideoADManager::Me->FinalizeAD(VideoADManager::CurReason);
}
