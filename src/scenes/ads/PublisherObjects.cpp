/*
 * Sets up the publisher and advertising objects from the configuration. Each component sits on a
 * root object of its own that is kept across scenes, so this is work for one call and not for
 * every scene. The answers of PublisherStandIn come from the configuration, except for the wheel's
 * point, which is also tied to the time of the last spin.
 */
#include "scenes/ads/PublisherObjects.h"

#include "ads/AboutUI.h"
#include "ads/AdvertisementManager.h"
#include "ads/SoundMgr.h"
#include "ads/VeltaCallSDK.h"
#include "ads/VideoADManager.h"
#include "data/Configuration.h"
#include "game/GameManager.h"
#include "platform/core/Text.h"
#include "platform/services/Settings.h"
#include "platform/services/ads/PublisherStandIn.h"
#include "platform/services/ads/VideoStandIns.h"

namespace {

// Ends in a slash, so key names are appended directly. The path of a single point has none, which
// is why the keys in ReadPoint begin with one.
const std::string StandIn = "publisher/standIn/";
constexpr char LastWheelSpin[] = "LastWheelSpin";

Object& AddLastingRoot(std::string name) {
    Object& root = Object::Create(std::move(name));
    root.KeepAcrossScenes();
    return root;
}

/// The same test as the home screen's wheel sign. Before there is a profile, neither clock nor interval is known.
bool WheelIntervalHasPassed() {
    // The client is tested first, so the clock and the interval are not read without it. The
    // subtraction is done in 64 bits, so it cannot overflow, and the interval must be exceeded,
    // not just reached.
    return GameManager::Client &&
           int64_t{GameManager::CurrentTimeRough()} - Settings::GetInt(LastWheelSpin) > CommonDB::SpinWheelInterval;
}

PublisherStandIn::Point ReadPoint(const std::string& path) {
    PublisherStandIn::Point point;
    // A key that is missing from the configuration leaves the field at the default of Point.
    const auto read = [&](const char* key, std::string& field) {
        if (Configuration::Has(path + key)) field = Configuration::Text(path + key);
    };
    read("/state", point.State);
    read("/timeInterval", point.TimeInterval);
    read("/act", point.Act);
    read("/reply", point.Reply);
    if (Configuration::Has(path + "/replyDelay")) point.ReplyDelay = Configuration::Real(path + "/replyDelay");
    return point;
}

void AddPublisherStandIn() {
    // It is given the same object name under which BuildPublisherObjects creates the VeltaCallSDK
    // object, so the two must stay equal.
    auto& sdk =
        AddLastingRoot("Publisher SDK").Add<PublisherStandIn>(VeltaCallSDK::SDK_JAVA_CLASS, VeltaCallSDK::ObjectName);
    sdk.InitAnswer = Configuration::Text(StandIn + "initAnswer");
    sdk.CompanyName = Configuration::Text(StandIn + "companyName");
    sdk.AnswerDelay = Configuration::Real(StandIn + "answerDelay");
    for (const std::string& position : Configuration::Keys(StandIn + "callsAfterInit"))
        sdk.CallsAfterInit.push_back(Configuration::Text(StandIn + "callsAfterInit/" + position));
    for (const std::string& id : Configuration::Keys(StandIn + "points"))
        sdk.Points[id] = ReadPoint(StandIn + "points/" + id);

    // Indexing would add an empty point for the wheel, so a configuration without one ends here.
    if (!sdk.Points.contains(ADsID::GetSpinChance)) return;
    PublisherStandIn::Point& wheel = sdk.Points[ADsID::GetSpinChance];
    // Both conditions are stored as functions, so they look at the clock and the saved spin when
    // they are called and not while the objects are built.
    wheel.OnlyWhen = WheelIntervalHasPassed;
    // Granted unasked, or the wheel would say "come back later" under a sign that says it is ready. The very first
    // spin needs no grant.
    wheel.OfferWhen = [] { return Settings::Has(LastWheelSpin) && WheelIntervalHasPassed(); };
}

void AddVideoNetworks() {
    auto& manager = AddLastingRoot("Video Ads").Add<VideoADManager>();
    manager.AdColony = std::make_shared<AdColonyStandIn>();
    manager.Tapsell = std::make_shared<TapsellStandIn>();
    // Unlike the two networks above, which are created here and now, this one is given as a
    // function that makes a new object on each call.
    manager.MakeRaykaPlugin = [] { return std::make_shared<RaykaStandIn>(); };
}

void ReadCompanies() {
    for (const std::string& code : Configuration::Keys("publisher/companies")) {
        const std::string path = "publisher/companies/" + code;
        // Company codes count from 1 and the entries from 0, so code 3 fills entry 2. The entry
        // must already exist: `at` does not add one, and a code of 0 is out of range.
        AboutUI::FJManager::Companies.at(ParseInt(code).value() - 1) = {Configuration::Text(path + "/name"),
                                                                        Configuration::Text(path + "/folder")};
    }
}

}  // namespace

void BuildPublisherObjects() {
    ReadCompanies();
    AddPublisherStandIn();
    AddLastingRoot(VeltaCallSDK::ObjectName).Add<VeltaCallSDK>();
    AddLastingRoot("Ad Trigger").Add<AdvertisementManager>();
    // It has no sources: the stand-in plays nothing, and the game's own sounds have their own switches.
    AddLastingRoot("Publisher Sound").Add<SoundMgr>();
    AddVideoNetworks();
}
