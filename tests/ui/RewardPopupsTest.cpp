/*
 * Checks that the wheel, the daily reward and the gift code each pay the right amount, and pay it
 * once. The tests set client fields, settings and wheel stages directly, call the same handlers as
 * the buttons, and compare the client's gold after time has run. The wheel's stage and the stored
 * grant work together: the grant permits a spin, and the stage keeps a running spin from being
 * disturbed.
 */
#include <gtest/gtest.h>

#include <array>

#include "ads/PlayerPrefsIDS.h"
#include "ads/VeltaCallSDK.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextInput.h"
#include "support/Frames.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/rewards/WidgetDailyReward.h"
#include "ui/rewards/WidgetGiftCode.h"
#include "ui/rewards/WidgetWheelOfFortune.h"

namespace {

using Stage = WidgetWheelOfFortune::STAGE;

constexpr double Settle = 1;
// The setting that holds the wheel's grant. A value of 1 makes a resting wheel ready to spin, and
// the start of a spin sets it to 0.
constexpr char Granted[] = "ReadyToSpin_0_false_1_true";

WidgetWheelOfFortune& Wheel() { return *WidgetWheelOfFortune::Instance; }
GameClient& Client() { return *GameManager::Client; }

// Asks the game's table with the client's current score, and gives 0 for a sector whose prize is
// not gold.
int GoldIn(int sector) {
    int kind = 0, amount = 0;
    CommonDB::WheelInfo(sector, Client().score, kind, amount);
    return kind == CommonDB::SpinWheelData::GoldKind ? amount : 0;
}

void OpenWheel() {
    GUIManager::ShowPopupMessage(POPUP::Spinwheel);
    RunSeconds(Settle);
}

TEST(Wheel, AResetFollowsTheGrantButLeavesASpinningWheelAlone) {
    BootToHangar();
    // Without a stored grant, the reset has to write 0 and leave the wheel as already spun.
    Settings::Delete(Granted);
    Wheel().SetDefalutSpinStage();
    EXPECT_EQ(Settings::GetInt(Granted, -1), 0);
    EXPECT_EQ(Wheel().Stage, Stage::WheelSpinned);

    struct Case {
        Stage from;
        int grant;
        Stage to;
    };
    // A grant of 2 keeps a wheel that is ready to spin but does not make one ready: ReadyToView
    // with 2 goes to WheelSpinned. Spinning stays as it is under either grant.
    for (const auto [from, grant, to] : {Case{Stage::ReadyToView, 1, Stage::ReadyToSpin},
                                         {Stage::ReadyToView, 2, Stage::WheelSpinned},
                                         {Stage::ReadyToSpin, 0, Stage::WheelSpinned},
                                         {Stage::ReadyToSpin, 2, Stage::ReadyToSpin},
                                         {Stage::WheelSpinned, 1, Stage::ReadyToSpin},
                                         {Stage::Spinning, 0, Stage::Spinning},
                                         {Stage::Spinning, 1, Stage::Spinning}}) {
        Wheel().Stage = from;
        Settings::SetInt(Granted, grant);
        Wheel().SetDefalutSpinStage();
        EXPECT_EQ(Wheel().Stage, to) << static_cast<int>(from) << " with " << grant;
    }
}

TEST(Wheel, ASpinPaysOnceAtRestWhateverHappensMeanwhile) {
    constexpr int Before = 100;
    BootToHangar([](GameClient& client) { client.gold = Before; });
    OpenWheel();
    ASSERT_EQ(Wheel().Stage, Stage::ReadyToView);
    EXPECT_FALSE(WidgetWheelOfFortune::HasEverSpun());

    Wheel().BtnMain_Clicked();
    EXPECT_EQ(Wheel().Stage, Stage::Spinning);
    EXPECT_EQ(Wheel().PrizeID, 3) << "the first spin always wins the same sector";
    EXPECT_TRUE(WidgetWheelOfFortune::HasEverSpun());
    // The grant is used up when the spin starts and not when it pays, so one that arrives in
    // between counts for the next spin.
    EXPECT_EQ(Settings::GetInt(Granted, -1), 0);
    EXPECT_FALSE(Wheel().btnMain->Interactive);
    EXPECT_EQ(TarvikAnalytics::GetTag("vid_finish_SpinWheel", 0), 1);

    // Nothing that arrives in mid-spin may stop the wheel short of paying, or start a second spin.
    RunSeconds(2);
    Wheel().BtnMain_Clicked();
    Wheel().SpinTheWheel();
    Wheel().AdShowedSuccessfullty();
    VeltaCallSDK::Instance->SDKCallK7Q("50");
    Wheel().SetDefalutSpinStage();
    EXPECT_EQ(Wheel().Stage, Stage::Spinning);
    EXPECT_LT(Wheel().RemainingAngle, -2000) << "the spin has started again";
    // Closing the popup holds the wheel where it is; it goes on when the popup comes back.
    GUIManager::GoBacK();
    // Longer than the 12 seconds in which the reopened wheel must finish, so the unchanged gold
    // proves that the closed wheel was held.
    RunSeconds(20);
    EXPECT_EQ(Client().gold, Before);
    OpenWheel();

    ASSERT_TRUE(RunUntil([] { return Wheel().Stage == Stage::WheelSpinned; }, 12));
    const int won = GoldIn(3);
    ASSERT_GT(won, 0);
    EXPECT_EQ(Client().gold, Before + won);
    EXPECT_TRUE(GUIManager::Me->GoldIncreaseEffect->IsActive()) << "the header celebrates the prize";
    // The wheel comes to rest less than or exactly one sector angle short of zero, which keeps it
    // within the winning sector.
    EXPECT_GE(Wheel().RemainingAngle, -WidgetWheelOfFortune::SectorAngle);
    // The prize is sector 3, so the picture is turned three sectors further than the angle that
    // remains. With sectors of 36 degrees and -10 remaining, that would be 108 - 10 = 98.
    const float shown = Wheel().RemainingAngle + 3 * WidgetWheelOfFortune::SectorAngle;
    EXPECT_NEAR(Wheel().Spinner->GetTransform().LocalEuler().z, shown, 0.5f);
    EXPECT_TRUE(Wheel().btnMain->Interactive);
    EXPECT_EQ(Settings::GetInt("LastWheelSpin"), GameManager::CurrentTimeRough());
    EXPECT_EQ(TarvikAnalytics::GetTag("WheelSpinned", 0), 1);
    // More time at rest must not pay the prize again.
    RunSeconds(5);
    EXPECT_EQ(Client().gold, Before + won);

    // The grant that came during the spin is still there for the next one.
    Wheel().SetDefalutSpinStage();
    EXPECT_EQ(Wheel().Stage, Stage::ReadyToSpin);
}

TEST(Wheel, LaterSpinsGiveTheFirstSectorOnceInThirty) {
    BootToHangar();
    // Marks the first spin as done, since that one has a fixed prize and would not be drawn at
    // random.
    Settings::SetInt("FirstTimeSpin", 1);
    Random::Seed(7);
    constexpr int Spins = 9000;
    std::array<int, WidgetWheelOfFortune::Sectors> count{};
    for (int spin = 0; spin < Spins; ++spin) {
        // No frames run in this loop, so a spin never ends by itself and the stage has to be put
        // back by hand.
        Wheel().Stage = Stage::ReadyToSpin;
        Wheel().SpinTheWheel();
        ++count.at(Wheel().PrizeID);
    }
    Wheel().Stage = Stage::WheelSpinned;
    // The first sector is due 9000 / 30 = 300 times. The other nine share the remaining 8700,
    // which integer division makes 966 each.
    EXPECT_NEAR(count[0], Spins / 30, 60);
    for (int sector = 1; sector < WidgetWheelOfFortune::Sectors; ++sector)
        EXPECT_NEAR(count[sector], Spins * 29 / 30 / 9, 110) << sector;
}

TEST(DailyReward, ThePopupPaysOnlyWhatIsDueAndOnlyOnce) {
    BootToHangar([](GameClient& client) {
        client.gold = 0;
        // Days count from 0, so 4 is the fifth and last. It fills the bar, pays three times the
        // basic prize and sends the count back to 0.
        client.reward_day = 4;
    });
    WidgetDailyReward& popup = *GUIManager::Me->DailyReward;
    GUIDailyRewardBig& box = *popup.GuiRewardBig;
    const int prize = CommonDB::DailyReward(0, 0);

    // A finish time of now means that the reward is already due.
    Client().reward_finish = GameManager::CurrentTimeRough();
    GUIManager::ShowPopupMessage(POPUP::DailyRewardPopup);
    RunSeconds(Settle);
    EXPECT_FLOAT_EQ(box.prgReward->Value(), 1) << "the last day fills the bar";
    EXPECT_EQ(Client().gold, 3 * prize);
    EXPECT_EQ(Client().reward_day, 0);
    EXPECT_TRUE(box.lblRewardAmount->IsActive());
    EXPECT_EQ(box.lblRewardAmount->Text, Format("{0:N0}", 3 * prize));

    // Shown again before the next one is due, it only counts down; once that reward is due, it pays it.
    GUIManager::GoBacK();
    RunSeconds(Settle);
    Client().reward_finish = GameManager::CurrentTimeRough() + 3;
    GUIManager::ShowPopupMessage(POPUP::DailyRewardPopup);
    // Opening it twice in a row must not pay twice. After one second of the three, nothing is due
    // yet.
    GUIManager::ShowPopupMessage(POPUP::DailyRewardPopup);
    RunSeconds(Settle);
    EXPECT_EQ(Client().gold, 3 * prize);
    EXPECT_FALSE(box.lblRewardAmount->IsActive());
    // Takes the clock past the three seconds with the popup still open. Day 0 then pays a single
    // prize, which makes four in all.
    RunSeconds(4);
    EXPECT_EQ(Client().gold, 4 * prize);
    EXPECT_EQ(Client().reward_day, 1);
    // The next reward is not due this soon, so the gold must stay as it is.
    RunSeconds(4);
    EXPECT_EQ(Client().gold, 4 * prize);
}

TEST(GiftCode, ATypedCodeLosesItsLineBreaksSpacesAndCapitals) {
    BootToHangar([](GameClient& client) { client.gold = 0; });
    CommonDB::GiftCode = "TakeOff";
    WidgetGiftCode& popup = *GUIManager::Popup<WidgetGiftCode>();
    GUIManager::ShowPopupMessage(POPUP::GiftCode);
    RunSeconds(Settle);
    EXPECT_EQ(popup.lblInput->Value(), "");

    // A space inside the code is not removed, so this does not match and the popup stays open.
    popup.lblInput->SetValue("take off");
    popup.btnRedeem_Clicked();
    RunSeconds(Settle);
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(Client().gold, 0);

    // The outer spaces and the line breaks go, which joins TAKE and OFF, and capitals do not
    // count. What is left is takeoff, the form in which the client keeps it.
    popup.lblInput->SetValue("\n  TAKE\r\nOFF \n");
    popup.btnRedeem_Clicked();
    RunSeconds(Settle);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(Client().gold, CommonDB::GiftGold);
    EXPECT_EQ(Client().gift_code, "takeoff");
}

}  // namespace
