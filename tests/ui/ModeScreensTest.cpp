/*
 * Boots the whole game and drives the endless map, its mission card, the selection frame, the
 * operations popup and the online search by calling their handlers directly. Checks come after
 * frames have run, because selecting, opening and closing take effect over time. Map tests share
 * Map() and Card(), and most of them enter through OpenMap. Positions on the map are measured from
 * its centre, and ScreenPointOf turns them into the screen points that a tap handler takes.
 */
#include <gtest/gtest.h>

#include <random>

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/MissionManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteParticles.h"
#include "support/Frames.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/common/PriceLabel.h"
#include "ui/map/GUIMissionIcon.h"
#include "ui/map/GUIMissionIndicator.h"
#include "ui/map/WidgetEndlessInfo.h"
#include "ui/map/WidgetEndlessSelectMission.h"
#include "ui/operations/GUIOperationButton.h"
#include "ui/operations/WidgetFighterNeeded.h"
#include "ui/operations/WidgetOnlineSearch.h"
#include "ui/operations/WidgetOperations.h"
#include "ui/startup/WidgetLoadScene.h"

namespace {

// Seconds of game time run after an action, so that its animation has ended before the checks.
constexpr double Settle = 1;
// The map must reach at least this far past each edge of its frame, in the units of the
// container's size. The drag test allows 0.01 less for rounding.
constexpr float LeastOverhang = 20;

// Map() and Card() look their widget up at each call, so no reference is carried from one test's
// game into the next.
WidgetEndlessSelectMission& Map() { return *GUIManager::Me->Endless; }
WidgetEndlessInfo& Card() { return *GUIManager::Popup<WidgetEndlessInfo>(); }

/// Boots with that many trophies and waits until the map has settled.
void OpenMap(int score) {
    BootToHangar([score](GameClient& client) { client.score = score; });
    GUIManager::GoToSection(SECTION::SelectMissionEndless);
    // A ShowPercent of 1 is not enough, because IsShowing has to drop as well before the map
    // counts as settled. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return Map().ShowPercent == 1 && !Map().IsShowing; }));
    RunSeconds(Settle);
}

/// Where a finger lands to touch that point of the map, given from its centre.
Vec2 ScreenPointOf(Vec2 onMap) {
    // The map's opposite anchors are equal, so this pair is the place of its centre as a fraction
    // of the frame. With an anchor of 0.5 and a frame 1280 wide, a point 128 right of the centre
    // lands at 0.6 of the screen's width.
    const Vec2 anchor{Map().IranMap->Left.Relative, Map().IranMap->Bottom.Relative};
    return (onMap / Map().BackContainer->Size() + anchor) * Screen::Size();
}

/// How far the map reaches past the frame's left, right, bottom and top edges.
glm::vec4 Overhangs() {
    const Vec2 frame = Map().BackContainer->Size(), map = Map().IranMap->Size();
    // Half the map lies left of its centre, and the centre lies anchor * frame from the left edge,
    // so the difference sticks out. A map 2000 wide in a frame of 1280 with anchor 0.6 gives 1000
    // - 768 = 232 on the left and 2000 - 232 - 1280 = 488 on the right.
    const Vec2 low = map * 0.5f - Vec2(Map().IranMap->Left.Relative, Map().IranMap->Bottom.Relative) * frame;
    const Vec2 high = map - low - frame;
    return {low.x, high.x, low.y, high.y};
}

// Counts over the whole map, so a second icon left selected by mistake shows up as 2.
int SelectedCount() {
    return static_cast<int>(
        std::ranges::count_if(Map().MissionIcons, [](const auto& icon) { return icon->IsSelected(); }));
}

TEST(EndlessMap, ATapSelectsAnIconWithinHalfTheFrameOnBothAxes) {
    OpenMap(0);
    GUIManager::GoBacK();  // the newcomer's card
    RunSeconds(Settle);
    const GUIMissionIcon& icon = *Map().MissionIcons.at(0);
    // Half of 150 is 75, so 74.8 must hit and 75.2 must miss. The 0.2 to either side leaves room
    // for the rounding in ScreenPointOf. The last two taps are near corners: one axis out of range
    // is enough to miss.
    ASSERT_EQ(Map().MissionIndicator->FramWidth, 150);

    const struct {
        Vec2 Offset;
        bool Hits;
    } taps[] = {{{74.8f, 0}, true},   {{-75.2f, 0}, false},    {{0, 74.8f}, true},
                {{0, -75.2f}, false}, {{-74.8f, 74.8f}, true}, {{74.8f, -75.2f}, false}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(testing::Message() << tap.Offset.x << ", " << tap.Offset.y);
        Map().User_Taped(ScreenPointOf(icon.MapPosition() + tap.Offset));
        RunSeconds(Settle);
        EXPECT_EQ(icon.IsSelected(), tap.Hits);
        EXPECT_EQ(Card().IsOpen(), tap.Hits);
        EXPECT_EQ(SelectedCount(), tap.Hits ? 1 : 0);
        if (!tap.Hits) continue;
        EXPECT_EQ(Card().MissionNo, 0);
        // Closing the card has to clear the selection too, so that the next tap starts with no
        // icon selected.
        GUIManager::GoBacK();
        RunSeconds(Settle);
        EXPECT_EQ(SelectedCount(), 0);
    }
}

TEST(EndlessMap, ASecondTapKeepsTheCardQuietAndBackLetsTheIconBeChosenAgain) {
    // With this score no card opens by itself, so there is none to close first.
    OpenMap(100000);
    EXPECT_FALSE(Card().IsOpen());
    GUIMissionIcon& icon = *Map().MissionIcons.at(3);
    AudioSource& sound = *Map().MissionSound;
    /// Whether it sounded.
    const auto tapIcon = [&] {
        // Stopping the sound first makes IsPlaying tell about this tap alone. It is read before
        // time runs on, since the sound could end while the card settles.
        sound.Stop();
        Map().User_Taped(ScreenPointOf(icon.MapPosition()));
        const bool heard = sound.IsPlaying();
        RunSeconds(Settle);
        return heard;
    };

    EXPECT_TRUE(tapIcon());
    EXPECT_EQ(Card().MissionNo, 3);
    // The icon is still selected, so a second tap must neither sound nor close the card.
    EXPECT_FALSE(tapIcon());
    EXPECT_TRUE(icon.IsSelected());
    EXPECT_TRUE(Card().IsOpen());

    // A tap on open water takes the selection away, and leaves the card to its own buttons.
    Map().User_Taped(ScreenPointOf(icon.MapPosition() + Vec2(0, 200)));
    RunSeconds(Settle);
    EXPECT_EQ(SelectedCount(), 0);
    EXPECT_TRUE(Card().IsOpen());

    GUIManager::GoBacK();
    RunSeconds(Settle);
    EXPECT_FALSE(Card().IsOpen());
    EXPECT_TRUE(tapIcon());
    EXPECT_TRUE(icon.IsSelected());
    EXPECT_TRUE(Card().IsOpen());
}

// Each axis takes its part of a drag in full or refuses it in full. A refused axis does not move
// up to the limit, and it does not hold the other one back.
TEST(EndlessMap, DragsStopTwentyShortOfEveryEdgeAxisByAxis) {
    OpenMap(100000);
    // The fixed seed repeats the same drags from run to run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(-400, 400);
    // Drags that one axis refused while the other took them.
    int slidUpOrDown = 0, slidSideways = 0;
    for (int i = 0; i < 400; ++i) {
        const Vec2 before{Map().IranMap->Left.Relative, Map().IranMap->Bottom.Relative};
        const Vec2 delta{step(random), step(random)};
        Map().MoveIranMap(delta);
        const Vec2 after{Map().IranMap->Left.Relative, Map().IranMap->Bottom.Relative};
        // Opposite anchors have to stay equal; if they parted, the drag would stretch the map
        // instead of moving it.
        EXPECT_EQ(after.x, Map().IranMap->Right.Relative);
        EXPECT_EQ(after.y, Map().IranMap->Top.Relative);

        const glm::vec4 reach = Overhangs();
        for (int side = 0; side < 4; ++side) ASSERT_GE(reach[side], LeastOverhang - 0.01f) << "drag " << i;
        // A drag of 128 on a screen 1280 wide moves the anchor by 0.1. The comparisons below are
        // exact, so MoveIranMap has to arrive at the very same float and not just a close one.
        const Vec2 wanted = before + delta / Screen::Size();
        const bool movedX = after.x == wanted.x, movedY = after.y == wanted.y;
        EXPECT_TRUE(movedX || after.x == before.x);
        EXPECT_TRUE(movedY || after.y == before.y);
        slidUpOrDown += !movedX && movedY;
        slidSideways += movedX && !movedY;
    }
    // These prove that the run met drags refused on one axis only, in both directions. Without
    // them the loop could pass without ever testing a slide.
    EXPECT_GT(slidUpOrDown, 0);
    EXPECT_GT(slidSideways, 0);
}

TEST(EndlessMap, BeaconsShineOnlyOverASettledMapThatNoCardCovers) {
    BootToHangar([](GameClient& client) { client.score = 1500; });
    // Reads the state of every icon's effect in icon order, so that whole lists can be compared.
    const auto lit = [] {
        std::vector<bool> shining;
        for (const auto& icon : Map().MissionIcons) shining.push_back(icon->Effect->IsActive());
        return shining;
    };
    const std::vector<bool> dark(Map().MissionIcons.size(), false);

    GUIManager::GoToSection(SECTION::SelectMissionEndless);
    // Stops at the first frame in which the map begins to show, where even the open missions must
    // still be dark.
    ASSERT_TRUE(RunUntil([] { return Map().ShowPercent > 0; }));
    EXPECT_EQ(lit(), dark);
    ASSERT_TRUE(RunUntil([] { return Map().ShowPercent == 1 && !Map().IsShowing; }));
    // Gives the icons a frame to notice that the map has settled.
    RunFrames();
    std::vector<bool> open;
    for (const auto& icon : Map().MissionIcons) open.push_back(icon->EnoughScore);
    EXPECT_EQ(lit(), open);
    // With 1500 trophies the third mission is open and the last is not, so the comparison above
    // covers both lit and dark beacons.
    EXPECT_TRUE(open.at(2));
    EXPECT_FALSE(open.back());

    // Selecting an icon opens its card, which covers the map and must put out every beacon, not
    // just this one.
    Map().MissionIcons.at(2)->SetSelected(true);
    RunSeconds(Settle);
    EXPECT_EQ(lit(), dark);
    GUIManager::GoBacK();
    RunSeconds(Settle);
    EXPECT_EQ(lit(), open);
    GUIManager::GoToSection(SECTION::Home);
    RunSeconds(Settle);
    EXPECT_EQ(lit(), dark);
}

// One screen size and language under which the first view of the map is checked.
struct Shape {
    glm::ivec2 Size;
    const char* Language;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shape.
// Failures then name the case in words instead of printing its bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.Size.x << "x" << shape.Size.y << " " << shape.Language;
}

class FirstMapView : public testing::TestWithParam<Shape> {};

// A newcomer sees the north unhidden; later, the open missions stand whole between the list and the header.
TEST_P(FirstMapView, ShowsTheOpenMissionsWholeAndLeavesTheNorthClearOfTheHeader) {
    // Size and language are set before the boot, so the screens are built for them from the start.
    Screen::SetDeviceSize(GetParam().Size);
    Settings::SetString("override_lang", GetParam().Language);
    // Lets each edge stick out by 0.1, so that rounding in the layout does not fail a box that
    // touches the border.
    const auto within = [](const Rect& inner, const Rect& outer) {
        return glm::all(glm::greaterThanEqual(inner.Min, outer.Min - 0.1f)) &&
               glm::all(glm::lessThanEqual(inner.Max, outer.Max + 0.1f));
    };
    BootToHangar([](GameClient& client) { client.score = 0; });
    for (const int score : {0, 1500}) {
        SCOPED_TRACE(score);
        GameManager::Client->score = score;
        GUIManager::GoToSection(SECTION::SelectMissionEndless);
        // Waits only until the map begins to show, so its place must be right from the first
        // visible frame and not after a later correction.
        ASSERT_TRUE(RunUntil([] { return Map().ShowPercent > 0; }));
        const Rect clear = Map().ClearArea->ScreenRect();
        for (const auto& icon : Map().MissionIcons) {
            const Rect box = icon->ScreenBox();
            if (icon->EnoughScore) {
                EXPECT_TRUE(within(box, clear)) << "mission " << icon->MissionNo;
            }
            if (score == 0) {
                // Y grows upwards. With a clear area ending at 620 on a screen 720 high, a box
                // from 560 to 600 passes and so does one starting at 725, but one from 600 to 640
                // would be partly under the header and fails.
                EXPECT_TRUE(box.Max.y <= clear.Max.y || box.Min.y >= Screen::Size().y) << "mission " << icon->MissionNo;
            }
        }
        // Leaving for Home makes the next round open the map anew, with the new score.
        GUIManager::GoToSection(SECTION::Home);
        RunSeconds(Settle);
    }
}

INSTANTIATE_TEST_SUITE_P(ShapesAndDirections, FirstMapView,
                         testing::Values(Shape{{1280, 720}, "en"}, Shape{{960, 720}, "en"}, Shape{{1680, 720}, "en"},
                                         Shape{{1280, 720}, "fa"}, Shape{{1680, 720}, "ar"}),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, so the first case becomes 1280x720en.
                             return Format("{0}x{1}{2}", shape.param.Size.x, shape.param.Size.y, shape.param.Language);
                         });

TEST(MissionCard, ThePriceTurnsBelowTheCostAndTheFlightLoadsItsMission) {
    constexpr int Mission = 3;
    OpenMap(0);
    const int cost = CommonDB::Missions.at(Mission).Cost;
    GUIManager::GoBacK();
    RunSeconds(Settle);

    // One gold short must leave the mission locked, which the second round confirms by finding the
    // start button still inactive. The exact cost must then unlock it and leave 0 gold.
    for (const int gold : {cost - 1, cost}) {
        GameManager::Client->gold = gold;
        Map().MissionIcons.at(Mission)->SetSelected(true);
        RunSeconds(Settle);
        const PriceLabel& price = *Card().lblUnlockGoldAmount;
        EXPECT_EQ(price.Tint, gold < cost ? price.NotEnoughColor : price.EnoughColor);
        EXPECT_FALSE(Card().btnStartOperation->IsActive());
        Card().btnUnlockSooner_Clicked();
        RunSeconds(Settle);
    }
    EXPECT_EQ(GameManager::Client->gold, 0);
    EXPECT_TRUE(Card().IsOpen());
    EXPECT_TRUE(Card().btnStartOperation->IsActive());

    // Read before the start button is pressed, because starting the mission takes one unit.
    const int energy = CommonDB::EnergyCurrentAmount();
    Card().btnStartMission_Clicked();
    EXPECT_TRUE(GUIManager::IsCurrent(SECTION::LoadScene));
    const auto& loading = GUIManager::Me->LoadMissionScreen->widgetData;
    // The section becomes current before its data arrives, so the test allows it up to two
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return !loading.empty(); }, 2));
    EXPECT_EQ(loading, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(CommonDB::EnergyCurrentAmount(), energy - 1);
}

// All values run in a straight line with the percentage. Halfway the reach is (400 + 70) / 2 =
// 235, the height (20 + 150) / 2 = 85 and the turn 60 / 2 = 30.
TEST(SelectionFrame, ClosesInFromAfarAndTurnsStraight) {
    OpenMap(100000);
    GUIMissionIndicator& frame = *Map().MissionIndicator;
    const struct {
        float Percent;
        float Reach, Height, Turn;
    } steps[] = {{0, 400, 20, 60}, {0.5f, 235, 85, 30}, {1, 70, 150, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Percent);
        frame.SetPercent(step.Percent);
        EXPECT_FLOAT_EQ(frame.GetComponent<Widget>()->Alpha, step.Percent);
        EXPECT_EQ(Vec2(frame.LeftIndic->GetTransform().LocalPosition()), Vec2(-step.Reach, 0));
        EXPECT_EQ(Vec2(frame.RightIndic->GetTransform().LocalPosition()), Vec2(step.Reach, 0));
        EXPECT_EQ(Vec2(frame.BottomIndic->GetTransform().LocalPosition()), Vec2(0, -step.Reach));
        EXPECT_EQ(Vec2(frame.TopIndic->GetTransform().LocalPosition()), Vec2(0, step.Reach));
        EXPECT_EQ(frame.Frame->Size(), Vec2(150, step.Height));
        const float turn = frame.IndicContainer->GetTransform().LocalEuler().z;
        // The remainder brings the angle into -180 to 180, so a turn reported as 359.995 counts as
        // -0.005 and still passes as 0.
        EXPECT_NEAR(std::remainder(turn, 360.0f), step.Turn, 0.01f);
    }
}

TEST(Operations, ALockedModeNamesItsFighterAndRestsTheEmbersMeanwhile) {
    BootToHangar();
    GUIManager::ShowPopupMessage(POPUP::Operations);
    RunSeconds(Settle);
    WidgetOperations& operations = *GUIManager::Popup<WidgetOperations>();
    // Found by its UID, so the test does not depend on the order of the buttons.
    const auto naval = std::ranges::find_if(operations.operationButtons, [](const auto& button) {
        return button->OperationUID == MissionManager::NavalOperation;
    });
    ASSERT_NE(naval, operations.operationButtons.end());
    const auto embers = [&] { return operations.effects.front()->IsActive(); };
    EXPECT_TRUE(embers());

    (*naval)->BtnMain_Clicked();
    RunSeconds(Settle);
    // The expected name comes from the game's own tables, so a change of the required fighter does
    // not break the test.
    const auto& needed = CommonDB::Fighters.at(
        CommonDB::FighterNo2ID(CommonDB::Operations.at(MissionManager::NavalOperation).MinFighterNo));
    const WidgetFighterNeeded& popup = *GUIManager::Popup<WidgetFighterNeeded>();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_NE(popup.lblFighterNeeded->Text.find(needed.Name), std::string::npos) << popup.lblFighterNeeded->Text;
    // The locked mode must not start: the section stays Home and the operations popup stays open
    // beneath the notice.
    EXPECT_TRUE(GUIManager::IsCurrent(SECTION::Home));
    EXPECT_TRUE(operations.IsOpen());
    EXPECT_FALSE(embers());

    GUIManager::Popup<WidgetFighterNeeded>()->btnOK_Clicked();
    RunSeconds(Settle);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(operations.IsOpen());
    EXPECT_TRUE(embers());
}

TEST(OnlineSearch, TheRunningLightWrapsFromTheLastPlaneToTheFirst) {
    BootToHangar();
    GUIManager::ShowPopupMessage(POPUP::OnlineSearch, "2");
    RunSeconds(0.5);
    WidgetOnlineSearch& search = *WidgetOnlineSearch::Me;
    ASSERT_GT(search.Planes.size(), 2u);
    // Puts the light on the last plane by hand. The update moves it one on, so with 5 planes it
    // goes from 4 to 0 and not to 5, which would be past the end.
    search.planeIdx = static_cast<int>(search.Planes.size()) - 1;
    search.UpdateGUIInfo();
    EXPECT_EQ(search.planeIdx, 0);
    // The plane that was lit before has to go back to the inactive colour, so that one light is
    // left.
    for (size_t i = 0; i < search.Planes.size(); ++i)
        EXPECT_EQ(search.Planes[i]->Tint, i == 0 ? search.colActive : search.colDeactive) << i;
}

}  // namespace
