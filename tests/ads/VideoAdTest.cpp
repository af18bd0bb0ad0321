#include <gtest/gtest.h>

#include "ads/GUILoadingAd.h"
#include "ads/VeltaCallSDK.h"
#include "ads/VideoADManager.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/World.h"
#include "platform/services/Settings.h"
#include "platform/services/ads/VideoStandIns.h"
#include "platform/widgets/Label.h"
#include "scenes/ads/PublisherObjects.h"
#include "support/Frames.h"
#include "support/GameData.h"
#include "ui/GUIManager.h"
#include "ui/common/WidgetToast.h"

namespace {

/// Keeps what it was configured with.
struct RecordingAdColony : AdColonyStandIn {
    void Configure(const std::string& key, const Options& options, const std::vector<std::string>& zones) override {
        Consent = options.Consent;
        AdColonyStandIn::Configure(key, options, zones);
    }
    // This text survives only if Configure is never called, which is how a test proves that a
    // store leaves this network out.
    std::string Consent = "not configured";
};

class VideoAds : public testing::Test {
protected:
    // The overlay and toast start switched off, since the tests read their active state as the
    // result of a run.
    VideoAds() {
        LoadGameData();
        World::Build([&] {
            BuildPublisherObjects();
            Object& ui = Object::Create("Interface");
            auto& manager = ui.Add<GUIManager>();
            manager.SetEnabled(false);
            manager.LoadingAd = overlay = ui.AddChild("Overlay").Add<GUILoadingAd>();
            overlay->SetActive(false);
            manager.ToastScreen = toast = AddWidget(ui, "Toast").GetObject().Add<WidgetToast>();
            toast->lblMainText = AddWidget<Label>(*toast, "Text");
            toast->SetActive(false);
        });
        // The manager gets the very objects the fixture keeps, so a flag that a test sets later,
        // such as HasVideos, reaches the network in use. Both exist by now, because member
        // initialisers run before the constructor's body.
        VideoADManager::Me->AdColony = adColony;
        VideoADManager::Me->MakeRaykaPlugin = [this] { return rayka; };
        // The overlay's rewards are booked under this reason. Rewards() reads the tag for Gold, so
        // the two must agree.
        VideoADManager::CurReason = ADReason::Gold;
    }

    // The store has to be set before the start, because it decides which networks are configured:
    // AdColony is for GooglePlay but not for CafeBazaar.
    static void StartFor(EnumStores store) {
        GameDic::Store.EnumStore = store;
        VideoADManager::Me->InitADSystems();
    }
    static int Rewards() { return TarvikAnalytics::GetTag("vid_finish_Gold", 0); }
    /// Runs the overlay to its end, and answers how long that took.
    float RunOverlay() {
        // A toast left by an earlier run must go first, or it would be taken for the result of
        // this one. The clock starts only after this wait.
        EXPECT_TRUE(RunUntil([&] { return !toast->IsActive(); }));
        const float start = Time::UnscaledNow();
        overlay->Show();
        EXPECT_TRUE(RunUntil([&] { return !overlay->IsActive(); }));
        // Lets whatever follows the closing of the overlay happen before the caller looks. These
        // frames count in the time returned, so limits on it need a little slack.
        RunFrames(2);
        return Time::UnscaledNow() - start;
    }

    Handle<GUILoadingAd> overlay;
    Handle<WidgetToast> toast;
    std::shared_ptr<RecordingAdColony> adColony = std::make_shared<RecordingAdColony>();
    std::shared_ptr<RaykaStandIn> rayka = std::make_shared<RaykaStandIn>();
};

}  // namespace

TEST_F(VideoAds, TheEnergyVideoRefillsAtOnceAndCostsNothing) {
    GameClient& client = *GameManager::Client;
    // Energy is reckoned from a moment in the past, so a stamp of now means none is left, and a
    // refill shows as an earlier stamp.
    client.energy_time = GameManager::CurrentTimeRough();
    const int emptySince = client.energy_time, gold = client.gold;
    // A video for another reason serves as the counter-check: it must leave the energy alone.
    VideoADManager::ShowRewardVideo(ADReason::Money);
    EXPECT_EQ(client.energy_time, emptySince);
    VideoADManager::ShowRewardVideo(ADReason::Energy);
    EXPECT_LT(client.energy_time, emptySince);
    EXPECT_EQ(client.gold, gold);
    EXPECT_EQ(TarvikAnalytics::GetTag("vid_finish_Energy", 0), 1);
}

TEST_F(VideoAds, TheOverlayPlaysTheFirstNetworkOrGivesUp) {
    // The tag must be there before the start, which hands it to the network as the text "1".
    TarvikAnalytics::SetTag("gdpr_consent", 1);
    StartFor(EnumStores::GooglePlay);
    EXPECT_EQ(adColony->Consent, "1");
    CommonDB::ADSystems = {ADSystem::ADColony, ADSystem::Chartboost};
    // With no video on hand the overlay keeps waiting for about five seconds, then gives up with a
    // toast and no reward.
    EXPECT_NEAR(RunOverlay(), 5, 0.2);
    EXPECT_TRUE(toast->IsActive());
    EXPECT_EQ(Rewards(), 0);

    adColony->HasVideos = true;
    EXPECT_LT(RunOverlay(), 1);
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(Rewards(), 1);
    // Playing uses the video up, so the network is not ready again straight away.
    EXPECT_FALSE(VideoADManager::IsReady(ADSystem::ADColony));
}

TEST_F(VideoAds, LaterNetworksAreTriedUnlessTheFirstIsExclusive) {
    StartFor(EnumStores::CafeBazaar);
    EXPECT_EQ(adColony->Consent, "not configured");
    // The only network with a video stands last, behind one that has none and an empty entry, so
    // reaching it proves that both are passed over.
    CommonDB::ADSystems = {ADSystem::Tapsell, ADSystem::None, ADSystem::Rayka};
    rayka->HasVideos = true;
    // An exclusive first network bars the rest, so nothing is earned although Rayka could play.
    CommonDB::ExclusiveAd = true;
    RunOverlay();
    EXPECT_EQ(Rewards(), 0);

    CommonDB::ExclusiveAd = false;
    RunOverlay();
    EXPECT_EQ(Rewards(), 1);
    // A video broken off earns nothing, so the count stays at 1. There is no toast either, since a
    // video was found and shown.
    rayka->WatchedToEnd = false;
    RunOverlay();
    EXPECT_EQ(Rewards(), 1);
    EXPECT_FALSE(toast->IsActive());
}

TEST_F(VideoAds, MissingRowsAndAnEmptyListCrashNothing) {
    EXPECT_NE(VideoADManager::ADSystemUnitId(ADSystem::ADColony, ADKind::Banner), "none");
    // A kind without a row of its own yields the word "none" rather than an empty id.
    EXPECT_EQ(VideoADManager::ADSystemUnitId(ADSystem::ADColony, ADKind::BannerFull), "none");
    // With no keys at all, the start for each store and the overlay's run must still get through,
    // ending in the toast.
    CommonDB::AdSystemKeys.clear();
    for (EnumStores store : {EnumStores::CafeBazaar, EnumStores::AppleStore}) {
        StartFor(store);
        RunOverlay();
        EXPECT_TRUE(toast->IsActive());
    }
    CommonDB::ADSystems.clear();
    // An empty list leaves nothing to wait for, so the overlay skips its five seconds. The limit
    // leaves room for the extra frames that RunOverlay adds.
    EXPECT_LT(RunOverlay(), 0.1);
    EXPECT_TRUE(toast->IsActive());
}

TEST_F(VideoAds, TheWheelEarnsOneSpinEachTimeItsIntervalHasPassed) {
    constexpr char Ready[] = "ReadyToSpin_0_false_1_true";
    RunFrames(3);
    EXPECT_FALSE(Settings::Has(Ready)) << "the first spin needs no grant";

    for (int round = 0; round < 2; ++round) {
        // The last spin is placed 600 short of a full interval ago, so no spin is due yet.
        Settings::SetInt("LastWheelSpin", GameManager::CurrentTimeRough() - CommonDB::SpinWheelInterval + 600);
        EXPECT_FALSE(VeltaCallSDK::Instance->GetSpinChance());
        RunFrames(3);
        EXPECT_EQ(Settings::GetInt(Ready), 0);

        // One past the interval is enough for the grant, which arrives within a few frames without
        // anyone asking.
        Settings::SetInt("LastWheelSpin", GameManager::CurrentTimeRough() - CommonDB::SpinWheelInterval - 1);
        RunFrames(3);
        EXPECT_EQ(Settings::GetInt(Ready), 1);
        // A spin uses the grant up as it starts, but notes its time only as it ends.
        Settings::SetInt(Ready, 0);
        // The time of the last spin is still the old one here, so the interval still counts as
        // passed. Even so, no second grant may come while the wheel turns. The next round moves
        // the time and earns a new one.
        RunSeconds(11);
        EXPECT_EQ(Settings::GetInt(Ready), 0);
    }
    // A direct question still gets a yes, as the noted time has not moved, and asking brings back
    // the grant that waiting alone did not.
    EXPECT_TRUE(VeltaCallSDK::Instance->GetSpinChance());
    RunFrames();
    EXPECT_EQ(Settings::GetInt(Ready), 1);
}
