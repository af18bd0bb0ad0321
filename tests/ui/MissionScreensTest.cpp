/*
 * Takes missions through the screens around the fight: the line-up, the results, the pause menu
 * with its ammunition shop, and the wait after being shot down. The helpers act as a player would,
 * with GoBacK opening or closing the top popup and button handlers called directly, and they let a
 * second pass so that a screen is at rest before it is read. Gold, score and energy are read from
 * the shared GameClient, and Time::Scale tells whether the fight is halted.
 */
#include <gtest/gtest.h>

#include "ads/MaskMgr.h"
#include "ads/VeltaCallSDK.h"
#include "combat/PlayerFighters.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "net/MatchInfo.h"
#include "platform/core/World.h"
#include "platform/services/Settings.h"
#include "platform/services/ads/PublisherStandIn.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "support/Frames.h"
#include "support/Mission.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/common/GUITopPlayer.h"
#include "ui/common/PriceLabel.h"
#include "ui/common/WidgetToast.h"
#include "ui/hud/WidgetStrike.h"
#include "ui/mission/WidgetPause.h"
#include "ui/mission/WidgetPauseAmmo.h"
#include "ui/mission/WidgetStrikeBegin.h"
#include "ui/mission/WidgetStrikeEnded.h"
#include "ui/mission/WidgetWaiting4Spawn.h"

namespace {

int& Gold() { return GameManager::Client->gold; }

// The answer is fixed before the extra second, which runs in either case and lets the new screen
// finish arriving.
bool Reaches(SECTION section, double limit = 30) {
    const bool reached = RunUntil([section] { return GUIManager::IsCurrent(section); }, limit);
    RunSeconds(1);
    return reached;
}

// Call this with no popup open: GoBacK opens the pause menu from the fight, but would close one
// that is already there.
WidgetPauseAmmo& OpenAmmoPopup() {
    GUIManager::GoBacK();
    GUIManager::Popup<WidgetPause>()->btnBuyAmmo_Clicked();
    RunSeconds(1);
    return *GUIManager::Popup<WidgetPauseAmmo>();
}

// The first AI aircraft is credited with the kill, so the mission must have at least one.
WidgetWaiting4Spawn& DieInMatch() {
    ShootDown(*Player::Me, *MissionManager::Me->AIAirForces[0]);
    EXPECT_TRUE(Reaches(SECTION::Wait4Spawn));
    return *WidgetWaiting4Spawn::Me;
}

TEST(MissionIntro, SeatsTheOwnSideFromTheFrontAndTheRestFromTheBack) {
    Settings::SetString("override_lang", "ch");
    BootToHangar();
    // The player is on side 0. Seats 0 to 3 are the own side, filled forwards in roster order; the
    // others are filled from seat 7 backwards. So Bot 1 takes seat 7 and Bot 3 seat 6, although
    // Bot 1 opens the roster.
    std::vector<SharedPlayerData> roster{Bot(1, 4), SharedPlayerData::FromProfile(), Bot(2, 0), Bot(3, 4)};
    roster[1].name = "Me";
    roster[3].name = "Viper";
    // The roster must be in place before EnterMission, which starts the mission that reads it.
    MatchInfo::PlayersData = MatchInfo::WritePlayers(roster);
    EnterMission(MissionManager::TeamOperation, 0);
    RunSeconds(5);
    EXPECT_FALSE(Player::Me->MyPilot->IsReady);

    const auto& intro = *GUIManager::Section<WidgetStrikeBegin>();
    // Numbered pilot names appear in the chosen language, while a name such as Viper is kept as it
    // is.
    const std::map<int, std::string> seats{{0, "Me"}, {1, "飞行员 2"}, {7, "飞行员 1"}, {6, "Viper"}};
    for (const auto& [seat, name] : seats) {
        const GUITopPlayer& row = *intro.Players[seat];
        EXPECT_EQ(row.lblPlayerName->Text, name);
        EXPECT_EQ(row.sprBack->Tint, seat < 4 ? intro.colAlly : intro.colEnemy);
        EXPECT_EQ(row.GetTransform().LocalPosition().x < 0, seat < 4);
    }
    EXPECT_TRUE(Reaches(SECTION::Strike, 3));
}

TEST(MissionResults, EachFlightIsSettledOnceAndStartsWithACleanScreen) {
    StartMission({.EmptySky = true});
    const int score = GameManager::Client->score, energy = GameManager::Client->energy_time;
    auto& results = *WidgetStrikeEnded::Me;
    for (const int flight : {1, 2}) {
        MissionManager::MissionScore = 100;
        MissionManager::Me->EndMission(flight == 1 ? END_REASON::Victory : END_REASON::ToHangar, END_CAM::FarCamera, 0);
        ASSERT_TRUE(Reaches(SECTION::StrikeEnd));
        // On the second flight this catches a button or score left over from the first, before
        // Show has filled the screen.
        EXPECT_FALSE(results.btnPlayAgain->IsActive());
        EXPECT_FALSE(results.lblScore->IsActive());

        results.Show(0, "Victory");
        ASSERT_TRUE(RunUntil([&] { return results.btnPlayAgain->IsActive(); }));
        // Each flight adds its 100 exactly once: the total is 100 above the start after the first
        // and 200 after the second, even though the second ends with a return to the hangar.
        EXPECT_EQ(GameManager::Client->score, score + 100 * flight);
        EXPECT_EQ(results.lblLeaguePrize->IsActive(), flight == 1);

        const Transform& pages = results.ScoreContainer->GetTransform();
        EXPECT_EQ(pages.LocalPosition().x, results.ScoreContainerDesPosx);
        results.btnRight_Clicked();
        RunSeconds(1);
        EXPECT_NEAR(pages.LocalPosition().x, 0, 1);

        results.btnPlayAgain_Clicked();
        ASSERT_TRUE(Reaches(SECTION::Strike));
    }
    // Energy is stored as a time, so an unchanged value means that neither replay was charged for.
    EXPECT_EQ(GameManager::Client->energy_time, energy);
}

/// Brings the publisher's next interstitial up at once, and runs until it is shown.
void ShowInterstitial() {
    VeltaCallSDK& bridge = *VeltaCallSDK::Instance;
    // Setting the elapsed time to the full waiting time makes the advert due now.
    bridge.fiftyTime = bridge.waiteTime;
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return MaskMgr::_Instance->mask->IsActive(); }, 2));
    EXPECT_EQ(Time::Scale, 0);
}

void CloseInterstitial() {
    // The number is the same one under which the Pause test registers its advert point.
    NativeBridge::Send(VeltaCallSDK::ObjectName, "SDKCallK7Q", "106");
    RunFrames();
}

void TogglePause() {
    GUIManager::GoBacK();
    RunSeconds(1);
}

TEST(Pause, NeitherThePauseMenuNorAnInterstitialLetsTheFightGoOnBehindTheOther) {
    Settings::SetInt("CheckFirstInGame", 1);
    StartMission({.EmptySky = true});
    World::FindAll<PublisherStandIn>().at(0)->Points["106"] = {.State = "1", .TimeInterval = "50"};

    TogglePause();
    ASSERT_TRUE(GUIManager::Popup<WidgetPause>()->IsOpen());
    // The advert opens and closes over the pause menu. Time must stay at 0 until the menu is gone
    // as well, so closing the advert may not simply set it back to 1.
    ShowInterstitial();
    CloseInterstitial();
    EXPECT_EQ(Time::Scale, 0) << "the ad ended behind the pause menu";
    TogglePause();
    EXPECT_EQ(Time::Scale, 1);

    // Now the other way round: the menu opens and closes while the advert is up, and only the end
    // of the advert may start time again.
    ShowInterstitial();
    TogglePause();
    TogglePause();
    EXPECT_FALSE(GUIManager::Popup<WidgetPause>()->IsOpen());
    EXPECT_EQ(Time::Scale, 0) << "the pause menu closed over the ad";
    CloseInterstitial();
    EXPECT_EQ(Time::Scale, 1);
}

TEST(PauseAmmo, SlidersLeftFromAnotherMissionArePricedForTheWeaponsOfThisOne) {
    StartMission({.EmptySky = true});
    WidgetPauseAmmo& shop = OpenAmmoPopup();
    // A slider at 0.49 stands for 20 packs, and the gold is then set to exactly their price for
    // the present weapon.
    shop.Rows[WidgetPauseAmmo::Missile1].sldAmount->SetValue(0.49f);
    EXPECT_EQ(shop.TotalBuyGold, 20 * CommonDB::Missiles[Player::Slot2UID].AmmoCost);
    Gold() = shop.TotalBuyGold;
    // Two popups are open, the shop on top of the pause menu, and each GoBacK closes one.
    for (int popups = 2; popups > 0; --popups) {
        GUIManager::GoBacK();
        RunSeconds(1);
    }

    constexpr int Dearer = 9;
    GameManager::Client->missile_slot_2 = Dearer;
    StartMission({.EmptySky = true});
    const int gold = Gold(), ammo = AmmoOf(Dearer);
    // The slider still asks for 20 packs, but of a dearer missile, so the gold falls short. The
    // purchase must be refused whole: same gold, same ammunition, and the shop stays open.
    OpenAmmoPopup().btnBuyAmmo_Clicked();
    EXPECT_EQ(shop.lblGoldAmount->Tint, shop.lblGoldAmount->NotEnoughColor);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(AmmoOf(Dearer), ammo);
    EXPECT_TRUE(shop.IsOpen());
}

TEST(Respawn, TheDeadCanNeitherRollNorTurnTheCamera) {
    StartMission({.Operation = MissionManager::TeamOperation, .Others = {Bot(0, 4)}});
    MissionManager::Energy = 1;
    const auto view = Player::CamView();
    ShootDown(*Player::Me, *MissionManager::Me->AIAirForces[0]);
    RunFrames();
    // The test is about the short time after death when the fight screen is still current and its
    // buttons can be pressed; without this check the clicks below might prove nothing.
    ASSERT_EQ(GameManager::GameMode, GameMODE::Strike);
    WidgetStrike::Me->btnManouver_Clicked();
    WidgetStrike::Me->btnCam_Clicked();
    EXPECT_EQ(MissionManager::Energy, 1);
    EXPECT_EQ(Player::Me->Fighters->Evading, 0);
    EXPECT_EQ(Player::CamView(), view);
}

TEST(Respawn, IsSoldOnlyToWhoCanPayAndComesFreeAfterAWaitThatDoubles) {
    StartMission({.Operation = MissionManager::TeamOperation, .Others = {Bot(0, 4)}});
    GameManager::Me->EnemyWeaponCheckPerFixedUpdate = std::numeric_limits<int>::max();
    // The first return costs one RespawnCost and leaves one coin less than two. The next costs
    // double, so it is refused for a single coin.
    Gold() = 3 * CommonDB::RespawnCost - 1;

    WidgetWaiting4Spawn& screen = DieInMatch();
    EXPECT_EQ(screen.lblAirForce->Text, "Pilot 0");
    screen.btnSpawnedPaid_Clicked();
    // A second press in the same frame must not be charged, as the player is already alive again.
    screen.btnSpawnedPaid_Clicked();
    EXPECT_FALSE(Player::Me->IsDead);
    EXPECT_EQ(Gold(), 2 * CommonDB::RespawnCost - 1);
    ASSERT_TRUE(Reaches(SECTION::Strike));

    DieInMatch().btnSpawnedPaid_Clicked();
    EXPECT_TRUE(Player::Me->IsDead);
    EXPECT_TRUE(GUIManager::Me->ToastScreen->IsActive());
    // Reaches has already let one second of the wait pass. This brings it to half a second short
    // of the doubled delay, and the next second to half a second beyond it, when the free button
    // takes the place of the paid one.
    RunSeconds(2 * CommonDB::RespawnDelay - 1.5);
    EXPECT_FALSE(screen.btnRespawnFree->IsActive());
    RunSeconds(1);
    EXPECT_TRUE(screen.btnRespawnFree->IsActive());
    EXPECT_FALSE(screen.btnRespawnPaid->IsActive());
    screen.btnSpawnedFree_Clicked();
    EXPECT_FALSE(Player::Me->IsDead);
    EXPECT_EQ(Gold(), 2 * CommonDB::RespawnCost - 1);
}

}  // namespace
