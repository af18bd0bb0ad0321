/*
 * Boots the whole game into the hangar and checks that its header, top bar, home page and shop
 * screens follow the player's data. A test seeds the GameClient through BootToHangar or changes it
 * later, calls the update or screen method concerned, and lets time run where an animation has to
 * finish. Widgets are reached through GUIManager, which is also how sections and popups are
 * opened. Prices and recharge times come from CommonDB, so expectations are mostly computed from
 * it instead of being written as fixed figures.
 */
#include <gtest/gtest.h>

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/hangar/HangarFighter.h"
#include "game/hangar/HangarManager.h"
#include "net/PacketManager.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "support/Frames.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/common/PriceLabel.h"
#include "ui/hangar/GUIMissileShowCaseScrollItem.h"
#include "ui/hangar/GUITop.h"
#include "ui/hangar/WidgetBuyAmmo.h"
#include "ui/hangar/WidgetBuyFighter.h"
#include "ui/hangar/WidgetHome.h"
#include "ui/hangar/WidgetMissilesShowcase.h"

namespace {

// Seconds given to a screen or counter to come to rest; longer animations are awaited with
// multiples of it.
constexpr float Settle = 1;

// Both helpers follow the global pointers at each call, so they may be used only once BootToHangar
// has set the game up.
GameClient& Client() { return *GameManager::Client; }
WidgetHome& Home() { return *GUIManager::Me->WidgetHome; }

TEST(Header, TheGoldCounterReachesAnyBalanceAndCelebratesOnlyGains) {
    BootToHangar([](GameClient& client) { client.gold = 1000; });
    GUIManager& header = *GUIManager::Me;
    RunSeconds(Settle);
    EXPECT_EQ(header.lblGold->Text, "1,000");

    Client().gold = 200;
    GUIManager::UpdateGUIGold();
    EXPECT_FALSE(header.GoldIncreaseEffect->IsActive());
    // After 0.05 s the counter must be strictly between the old and the new balance, which shows
    // that it slides down and does not jump.
    RunSeconds(0.05f);
    EXPECT_GT(header.GoldAmount, 200);
    EXPECT_LT(header.GoldAmount, 1000);

    // This is near the top of a 32-bit int, and a float cannot hold it exactly, as neighbouring
    // floats are 128 apart here. The label must still end on the final 1.
    Client().gold = 2'000'000'001;
    GUIManager::UpdateGUIGold();
    EXPECT_TRUE(header.GoldIncreaseEffect->IsActive());
    RunSeconds(3);
    EXPECT_EQ(header.lblGold->Text, "2,000,000,001");
    EXPECT_FALSE(header.GoldIncreaseEffect->IsActive());
}

TEST(Header, EmptyBarsKeepASliverAndGainsAreShownOnce) {
    BootToHangar([](GameClient& client) { client.xp = 0; });
    GUIManager& header = *GUIManager::Me;
    // Empty bars show 0.01 instead of 0.
    EXPECT_FLOAT_EQ(header.prgsXP->Value(), 0.01f);
    EXPECT_FLOAT_EQ(header.prgsTrophy->Value(), 0.01f);

    Client().xp = 300;
    Client().score = 4000;
    GUIManager::UpdateGUIXP(true);
    GUIManager::UpdateGUITrophy(true);
    EXPECT_TRUE(header.effXP->IsActive());
    EXPECT_EQ(header.icnLeague->SpriteName, "Rank 2");
    RunSeconds(2 * Settle);
    // The experience has not changed since the last update, so asking for the effect again must
    // not bring it back.
    GUIManager::UpdateGUIXP(true);
    EXPECT_FALSE(header.effXP->IsActive());
}

TEST(Header, ExperienceBoughtWithGoldShowsAtOnce) {
    BootToHangar([](GameClient& client) {
        client.xp = 0;
        client.gold = 100'000;
    });
    GUIManager& header = *GUIManager::Me;
    RunSeconds(Settle);
    // The test calls no header update and runs no frame after this purchase, so buying has to
    // refresh the labels and start the effect by itself.
    PacketManager::MissileBuyAmmo(0, 40);
    const int xp = Client().xp;
    ASSERT_GT(xp, 0);
    EXPECT_EQ(header.lblPlayerXp->Text, std::to_string(xp));
    EXPECT_EQ(header.lblPlayerLevel->Text, std::to_string(CommonDB::XPtoLevel(xp)));
    EXPECT_TRUE(header.effXP->IsActive());
}

TEST(TopBar, CountsDownToTheNextUnitAndAnnouncesOnlyWhatItSawRecharge) {
    BootToHangar();
    GUITop& top = *GUIManager::Me->TopWidget;
    // The bar is hidden while the energy changes, so on its return it finds three units that it
    // did not see recharge and must not celebrate them. The time set is three intervals and 100 s
    // ago: 3 of 8 units are full and the next one is due in EnergyRecharge - 100 seconds.
    top.SetActive(false);
    Client().energy_time = GameManager::CurrentTimeRough() - 3 * CommonDB::EnergyRecharge - 100;
    top.SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return top.lblEnergyRemainingTime->IsActive(); }));
    EXPECT_FLOAT_EQ(top.prgEnergy->FillAmount, 3.0f / 8);
    // Only the minutes are compared, because the seconds go on running.
    EXPECT_EQ(*ParseInt(Split(top.lblEnergyRemainingTime->Text, ':').at(0)), (CommonDB::EnergyRecharge - 100) / 60);
    EXPECT_FALSE(top.EnergyEffect->IsActive());

    // Moving the start back by one interval is the same as one more unit recharging, here in plain
    // sight: 3/8 becomes 4/8. Eighths are exact in a float, so the comparison with == is sound.
    Client().energy_time -= CommonDB::EnergyRecharge;
    ASSERT_TRUE(RunUntil([&] { return top.prgEnergy->FillAmount == 0.5f; }));
    EXPECT_TRUE(top.EnergyEffect->IsActive());

    // Back with nothing recharged meanwhile, and then a unit recharges in sight.
    ASSERT_TRUE(RunUntil([&] { return !top.EnergyEffect->IsActive(); }));
    top.SetActive(false);
    top.SetActive(true);
    RunSeconds(1);
    Client().energy_time -= CommonDB::EnergyRecharge;
    ASSERT_TRUE(RunUntil([&] { return top.prgEnergy->FillAmount == 5.0f / 8; }));
    EXPECT_TRUE(top.EnergyEffect->IsActive());
}

TEST(Home, TheCarouselWheelsItsFighterInAndKeepsTheStripFilled) {
    BootToHangar();
    // The strip moves 40 for each fighter but stops at both ends: fighters up to 3 share -120, 4
    // gives -160, and from 16 on it stays at -640. The test steps only forwards, so the final 0 is
    // reached by wrapping round after the last fighter.
    for (const auto& [fighter, strip] : {std::pair{1, -120}, {3, -120}, {4, -160}, {16, -640}, {19, -640}, {0, -120}}) {
        while (Home().CurrentFighterID != fighter) Home().btnNextFighter_Clicked();
        EXPECT_EQ(Home().DesPlaneSelPos, strip) << fighter;
        EXPECT_TRUE(HangarManager::Me->Fighters.at(fighter)->IsActive()) << fighter;
    }
}

TEST(Home, WithoutEnergyTheShownFighterIsNotEquipped) {
    BootToHangar([](GameClient& client) {
        // A level of 1 makes fighter 1 an owned one, so the button means starting a mission and
        // not buying. An energy time of now leaves no unit charged.
        client.fighters_data[1].Level = 1;
        client.energy_time = GameManager::CurrentTimeRough();
    });
    Home().btnNextFighter_Clicked();
    Home().btnStartMissionOrBuyFighter_Clicked();
    EXPECT_EQ(GUIManager::CurrentPopup->Popup, POPUP::FillEnergy);
    EXPECT_EQ(Client().fighter_id, 0);
}

TEST(Home, TheRewardSignsTurnAtTheirTimes) {
    BootToHangar();
    const int now = GameManager::CurrentTimeRough();
    // 3723 s is 1 h 2 min 3 s. The check leaves the last digit open, so up to three seconds may
    // pass before the label is written.
    Client().reward_finish = now + 3723;
    Settings::SetInt("LastWheelSpin", now - CommonDB::SpinWheelInterval + 5);
    Home().UpdateGUIInfo();
    EXPECT_TRUE(Home().lblDailyReward->Text.starts_with("01:02:0"));
    EXPECT_FALSE(Home().objSPReady->IsActive());

    // The reward is due at the very second it finishes, and the wheel is ready one second past its
    // interval; above it was five seconds short.
    Client().reward_finish = now;
    Settings::SetInt("LastWheelSpin", now - CommonDB::SpinWheelInterval - 1);
    Home().UpdateGUIInfo();
    EXPECT_FALSE(Home().lblDailyReward->IsActive());
    EXPECT_TRUE(Home().objRewardDue->IsActive());
    EXPECT_TRUE(Home().objSPReady->IsActive());
}

TEST(BuyFighter, EveryCelebrationHoldsItsButtonUntilTheNameIsShown) {
    BootToHangar();
    auto& screen = *GUIManager::Section<WidgetBuyFighter>();
    // A second fighter goes through the same screen object, so the button must be locked again and
    // the hangar animation restarted on each visit.
    for (const char* fighter : {"1", "2"}) {
        GUIManager::GoToSection(SECTION::BuyFighter, fighter);
        RunSeconds(Settle);
        EXPECT_FALSE(screen.btnBack->Interactive);
        EXPECT_TRUE(HangarManager::Me->objHangarAnimation->IsActive());
        RunSeconds(Settle);
        EXPECT_TRUE(screen.btnBack->Interactive);
        GUIManager::GoBacK();
        EXPECT_FALSE(HangarManager::Me->objHangarAnimation->IsActive());
        RunSeconds(Settle);
    }
}

TEST(Showcase, WritesTheFiguresAndHidesRowsBeyondItsRange) {
    BootToHangar();
    CommonDB::Missiles[5].Tracking = 0.5f;
    CommonDB::Missiles[6].Tracking = 2.5f;
    CommonDB::Missiles[6].ReloadDur = 0.4f;
    // Missiles 5 and 6 fill rows 0 and 1, so row 2 has nothing to show. A tracking of 0.5 is
    // written as a dash and 2.5 as a figure, and a reload of 0.4 s becomes 60 / 0.4 = 150 shots a
    // minute.
    GUIManager::GoToSection(SECTION::Missiles, "2#5#6");
    RunSeconds(Settle);
    const auto& rows = GUIManager::Me->MissileShowcase->ScrollItems;
    EXPECT_EQ(rows[0]->lblTracking->Text, "-");
    EXPECT_EQ(rows[1]->lblTracking->Text, "2.5");
    EXPECT_EQ(rows[1]->lblRate->Text, "150");
    EXPECT_FALSE(rows[2]->IsActive());
}

TEST(BuyAmmo, TheSliderChoosesPacksAndThePriceTurnsWhenGoldRunsOut) {
    BootToHangar([](GameClient& client) { client.gold = 20 * CommonDB::Missiles[5].AmmoCost; });
    auto& popup = *GUIManager::Popup<WidgetBuyAmmo>();
    popup.SetData("5");
    // The counts fit 1 + 39 × the slider value, rounded: 0.02 gives 1.78 and so 2 packs, 0.53
    // gives 21.67 and so 22, and 0.5 gives 20.5, which comes down to 20. The slider at zero still
    // buys one pack.
    for (const auto& [slider, packs] :
         {std::pair{0.01f, 1}, {0.02f, 2}, {0.5f, 20}, {0.53f, 22}, {1.0f, 40}, {0.0f, 1}}) {
        popup.sldrMain->SetValue(slider);
        EXPECT_EQ(popup.AmmoPacksToAdd, packs) << slider;
        // Gold covers exactly 20 packs, so spending the last coin still counts as enough and the
        // colour turns from pack 21 on.
        EXPECT_EQ(popup.lblGoldAmount->Tint == popup.lblGoldAmount->EnoughColor, packs <= 20) << slider;
    }

    for (const auto& [weapon, title] : {std::pair{"0", "Resupply: Rattler"},
                                        {"10", "Buy Swarm missiles"},
                                        {"15", "Buy Flares"},
                                        {"16", "Resupply: Support Fighter"}}) {
        // One popup is refilled for each weapon, so no wording may linger: 0 and 16 are
        // resupplied, 10 and 15 bought, and only 10 is called missiles.
        popup.SetData(weapon);
        EXPECT_EQ(popup.lblTitle->Text, title);
    }
}

}  // namespace
