/*
 * Sets up the ad bridge with an SDK that records each call as text, so that tests can compare or
 * count what was asked. A call from the bridge goes into Calls and then on to the base class for
 * its answer; messages in the other direction go through Send.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdvertisementManager.h"
#include "ads/InitManager.h"
#include "ads/MaskMgr.h"
#include "ads/VeltaCallSDK.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/services/Settings.h"
#include "platform/services/ads/PublisherStandIn.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

/// The stand-in, with a record of what it was asked.
class RecordingSdk : public PublisherStandIn {
public:
    RecordingSdk() : PublisherStandIn(VeltaCallSDK::SDK_JAVA_CLASS, VeltaCallSDK::ObjectName) {}

    std::string CallStatic(const std::string& method, const std::vector<std::string>& arguments) override {
        Calls.push_back(method + "(" + Join(arguments, ",") + ")");
        return PublisherStandIn::CallStatic(method, arguments);
    }

    // Matches the whole text, so a request that carries values of its own is not counted.
    int Requests(const std::string& id) const { return Count("K7qCallIOS(" + id + ",strNull,strNull)"); }
    int Queries(const std::string& id) const { return Count("getAndRe(" + id + ",,)"); }
    int Reports(const std::string& event) const { return Count("getGameProgress(" + event + ",,,,)"); }

    std::vector<std::string> Calls;

private:
    int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(Calls, call)); }
};

/// The bridge and its helpers, without the rest of the game.
class PublisherRig : public testing::Test {
protected:
    PublisherRig() {
        mask.SetActive(false);
        Object::Create("Mask manager").Add<MaskMgr>().mask = mask;
        Object::Create("Trigger").Add<AdvertisementManager>();
    }

    /// Runs the start-up until just after a prompt SDK has answered.
    void Launch() {
        World::Build([&] { Object::Create("Start-up").Add<InitManager>().jiankang = notice; });
        RunSeconds(0.6);
    }
    // Set before Launch, it spares the ad cycles the wait for StartADsTimer.
    static void EndFirstRun() { Settings::SetInt("CheckFirstInGame", 1); }
    static void Send(const std::string& text, const std::string& method = "SDKCallK7Q") {
        // Finds its receiver by the name given to the bridge's object below; the frames let the
        // effects of the message settle.
        NativeBridge::Send("VeltaCallSDK", method, text);
        RunFrames();
    }

    // Built in this order: the log already listens when the SDK is created, and the SDK exists
    // before the bridge.
    LogCapture log;
    RecordingSdk& sdk = Object::Create("SDK").Add<RecordingSdk>();
    VeltaCallSDK& bridge = Object::Create("VeltaCallSDK").Add<VeltaCallSDK>();
    Object& mask = Object::Create("Mask");
    Object& notice = Object::Create("Notice");
};
