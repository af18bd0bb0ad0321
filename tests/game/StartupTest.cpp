/*
 * Takes the game from boot to its first screens and checks where the player is sent and what is
 * announced on arrival. Several tests halt at RunUntilProfileLoaded, change the loaded client or
 * the analytics tags and then let the boot go on, so a change has to come before the decision that
 * reads it. Others store damaged settings before booting, or boot to the hangar and exercise the
 * loading screen or the toast. For popups, Watch puts an empty widget in the row and IsOpen tells
 * whether the game opened it.
 */
#include "data/Cipher.h"
#include "data/CommonDB.h"
#include "data/Configuration.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/Loading.h"
#include "game/MissionManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Label.h"
#include "support/Frames.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/common/WidgetToast.h"
#include "ui/startup/WidgetLoadScene.h"

namespace {

// A popup without a row counts as closed.
bool IsOpen(POPUP popup) {
    return std::ranges::any_of(GUIManager::Me->PopupStructs,
                               [&](const PopupStruct& row) { return row.Popup == popup && row.PopupWidget->IsOpen(); });
}

/// Puts a bare screen in the popup's row, so that only the game root's decision is under test.
void Watch(POPUP popup) {
    auto& rows = GUIManager::Me->PopupStructs;
    // The existing rows go first, so that a lookup by popup can meet no other screen than the
    // watched one.
    std::erase_if(rows, [&](const PopupStruct& row) { return row.Popup == popup; });
    auto& screen = GUIManager::Me->GetObject().Find("Popups")->AddChild("Watched").Add<MenuWidget>();
    screen.LastStateIsShow = false;
    rows.push_back({"Watched", popup, screen});
}

// The load is over when AsyncOpHangar is null again; the extra second gives announcements time to
// appear. A failed ASSERT leaves this helper alone, so the calling test still runs on.
void ReturnToHangar() {
    GameManager::Me->LoadHangar();
    ASSERT_TRUE(RunUntil([] { return GameManager::Me->AsyncOpHangar == nullptr; }));
    RunSeconds(1);
}

TEST(Startup, TheGraphicsSettingCapsTheRenderedHeight) {
    Screen::SetDeviceSize({2340, 1080});
    Loading::ApplyResolution();
    // Nothing was stored by this test, so ApplyResolution picked the level for this device and
    // wrote it to the settings.
    EXPECT_EQ(Settings::GetInt("Graphics"), 2);
    // The width follows the device's proportions: 480 lines give 480 * 2340 / 1080 = 1040, and 720
    // lines give 1560. At 3 the device's own size is kept.
    for (const auto& [graphics, size] : {std::pair{0, Vec2(1040, 480)}, {1, {1560, 720}}, {3, {2340, 1080}}}) {
        Settings::SetInt("Graphics", graphics);
        Loading::ApplyResolution();
        EXPECT_EQ(Screen::Size(), size);
    }
}

TEST(Startup, APilotBelowAThousandTrophiesGoesToTheTutorialWithACleanName) {
    RunUntilProfileLoaded();
    GameManager::Client->score = 999;
    // The # and the comma must be gone by the time the loading screen is up, which leaves "Ace".
    GameManager::Client->name = "A#c,e";
    ASSERT_TRUE(RunUntil([] { return GUIManager::IsCurrent(SECTION::LoadScene); }));
    RunFrames(3);
    EXPECT_EQ(GUIManager::Me->LoadMissionScreen->widgetData, (std::vector<std::string>{"0", "15"}));
    EXPECT_TRUE(GUIManager::Me->LoadMissionScreen->objStory->IsActive());
    EXPECT_FALSE(GameManager::IsOnSplashScreen);
    EXPECT_EQ(GameManager::Client->name, "Ace");
}

TEST(Startup, AVeteranGoesToTheHangarAfterTheSplashHasStayed) {
    RunUntilProfileLoaded();
    GameManager::Client->score = 1000;
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "Hangar"; }));
    // The two waits bracket a stay of two seconds: the splash is still up after 1.9 and gone after
    // 2.1.
    RunSeconds(1.9);
    EXPECT_TRUE(GameManager::IsOnSplashScreen);
    RunSeconds(0.2);
    EXPECT_FALSE(GameManager::IsOnSplashScreen);
}

TEST(Startup, ADamagedProfileIsSetAsideWithItsIdentity) {
    Settings::SetString("ClientData", "rubbish");
    Settings::SetString("ClientId", "rubbish");
    Settings::SetString("TarvikAnalytics", "rubbish");
    BootToHangar();
    // The unreadable id leaves its setting, the gold is that of a fresh GameClient, and the tags
    // start over, so this boot counts as session 1.
    EXPECT_FALSE(Settings::Has("ClientId"));
    EXPECT_EQ(GameManager::Client->gold, GameClient().gold);
    EXPECT_EQ(TarvikAnalytics::GetTag("sessions", 0), 1);
}

TEST(Startup, AStoredTagOfTheWrongKindNeverStopsIt) {
    // Encrypted with the configured password so that the text decodes and its values are what gets
    // tested. Text under tut_finished must not stop the boot or cost the other tags: sessions goes
    // from 4 to 5 and gdpr_consent stays 1.
    Settings::SetString("TarvikAnalytics", Cipher::Encrypt(R"({"sessions":4,"tut_finished":"abc","gdpr_consent":1})",
                                                           Configuration::Text("cipherPassword")));
    RunUntilProfileLoaded();
    ASSERT_TRUE(RunUntil([] { return GUIManager::IsCurrent(SECTION::LoadScene); }));
    EXPECT_EQ(TarvikAnalytics::GetTag("sessions", 0), 5);
    EXPECT_EQ(TarvikAnalytics::GetTag("gdpr_consent", -1), 1);
}

TEST(Startup, OnlyAWholeAnswerGivesANewClientItsIdentity) {
    RunUntilProfileLoaded();
    // In turn: not JSON, a list, no client_no, and a client_no that is not a number. None of them
    // may leave an id behind, even where client_id itself is fine.
    for (const char* reply :
         {"none", "[]", R"({"client_id":"a","client_un":"b"})", R"({"client_id":"a","client_un":"b","client_no":"x"})"})
        GameManager::OnNewClientCreated(reply);
    EXPECT_FALSE(Settings::Has("ClientId"));
    GameManager::OnNewClientCreated(R"({"client_id":"a","client_un":"b","client_no":"7"})");
    EXPECT_EQ(std::tuple(GameClient::MainId(), GameClient::MainUsername(), GameClient::MainNo()),
              std::tuple("a", "b", 7));
}

// One arrival in the hangar. EarlierSessions goes into the sessions tag, Campaign is the gift code
// on offer, Redeemed the one this client has used, and RewardIn is added to the current time to
// say when the reward is due, 0 being now. Gift and Reward tell which popups must be open.
struct Greeting {
    const char* Name;
    int EarlierSessions;
    const char *Campaign, *Redeemed;
    int RewardIn;
    bool Gift, Reward;
};

// GoogleTest finds this by its name and signature and uses it to print a parameter.
void PrintTo(const Greeting& greeting, std::ostream* out) { *out << greeting.Name; }

struct FirstArrival : testing::TestWithParam<Greeting> {};

TEST_P(FirstArrival, AnnouncesWhatIsWaiting) {
    RunUntilProfileLoaded();
    // The watched screens and the tags have to be in place before BootToHangar carries the boot on
    // to the announcements.
    Watch(POPUP::GiftCodePopup);
    Watch(POPUP::DailyRewardPopup);
    TarvikAnalytics::SetTag("sessions", GetParam().EarlierSessions);
    CommonDB::GiftCode = GetParam().Campaign;
    BootToHangar([](GameClient& client) {
        client.gift_code = GetParam().Redeemed;
        client.reward_finish = GameManager::CurrentTimeRough() + GetParam().RewardIn;
    });
    EXPECT_EQ(IsOpen(POPUP::GiftCodePopup), GetParam().Gift);
    EXPECT_EQ(IsOpen(POPUP::DailyRewardPopup), GetParam().Reward);
}

// A first start offers no gift although a code is out. "TakeOff" and "takeoff" count as the same
// code, so the third case stays closed, and "none" stands for no campaign.
INSTANTIATE_TEST_SUITE_P(Startup, FirstArrival,
                         testing::Values(Greeting{"FirstStartWithARewardDue", 0, "TakeOff", "", 0, false, true},
                                         Greeting{"ReturnDuringANewCampaign", 1, "TakeOff", "older", 60, true, false},
                                         Greeting{"ReturnAfterRedeemingIt", 1, "TakeOff", "takeoff", 60, false, false},
                                         Greeting{"ReturnWithoutACampaign", 1, "none", "", 60, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Startup, AReturnAnnouncesAChangedLeagueAndCountsDownToTheRating) {
    RunUntilProfileLoaded();
    Watch(POPUP::RankUp);
    TarvikAnalytics::SetTag("sessions", 2);
    TarvikAnalytics::SetTag("rate_us_delay", 1);
    BootToHangar();
    // This return finds the score unchanged and must stay silent; the next one comes after the
    // jump to 50000 and announces the league. The rating countdown starts at 1 and must stop at 0
    // over both, not go below.
    ReturnToHangar();
    EXPECT_FALSE(IsOpen(POPUP::RankUp));
    GameManager::Client->score = 50000;
    ReturnToHangar();
    EXPECT_TRUE(IsOpen(POPUP::RankUp));
    EXPECT_EQ(TarvikAnalytics::GetTag("rate_us_delay", -1), 0);
}

TEST(Startup, TheHangarLoadOfARestoreDoesNotSwallowTheNextMission) {
    BootToHangar();
    // Finishing a restore while already in the hangar must leave no state that takes the place of
    // the next load: the mission has to be entered and counted once.
    GameManager::Me->MainClientLoadFinished();
    RunSeconds(1);
    EnterMission(MissionManager::EndlessOperation, 1);
    EXPECT_EQ(Scenes::Current(), "Level 2");
    EXPECT_TRUE(GameManager::Me->StrikeTimeParent->IsActive());
    EXPECT_EQ(GUIManager::Me->LoadMissionScreen->MissionPlayCounter, 1);
}

TEST(LoadingScreen, AnInterstitialNeedsEnoughMissionsAndAnAnswerOnConsent) {
    BootToHangar();
    CommonDB::Experiments = {CommonDB::ExperimentData("SkippableAds,true,3,0,0")};
    WidgetLoadScene& screen = *GUIManager::Me->LoadMissionScreen;
    // The counter is the evidence: a drop to 0 means an interstitial was due, an unchanged value
    // means it was not.
    const auto countAfter = [&](int missions) {
        screen.MissionPlayCounter = missions;
        screen.SetData("Hangar");
        return screen.MissionPlayCounter;
    };
    // Three missions are enough, but no answer on consent has been set yet. Once one is stored,
    // even 0, two missions are still too few and the third resets the counter.
    EXPECT_EQ(countAfter(3), 3);
    TarvikAnalytics::SetTag("gdpr_consent", 0);
    EXPECT_EQ(countAfter(2), 2);
    EXPECT_EQ(countAfter(3), 0);
}

TEST(Toast, DropsASecondTextAndStaysInProportionToItsDuration) {
    BootToHangar();
    WidgetToast& toast = *GUIManager::Me->ToastScreen;
    const auto lifetime = [&](float duration) {
        const float start = Time::UnscaledNow();
        GUIManager::ShowToast("No. #1", duration);
        RunSeconds(0.5);
        GUIManager::ShowToast("second", 1);
        EXPECT_EQ(toast.lblMainText->Text, "No. #1");
        EXPECT_EQ(toast.lblMainText->ShownAlpha(), 1);
        EXPECT_TRUE(RunUntil([&] { return !toast.IsActive(); }));
        return Time::UnscaledNow() - start;
    };
    // The whole time on screen must scale, fades included. A fixed fade of 0.3 seconds would give
    // 2.3 against 2 * 1.3 = 2.6 and fail.
    EXPECT_NEAR(lifetime(2), 2 * lifetime(1), 0.1);
}

}  // namespace
