/*
 * Builds a small set of sections and popups and checks how the screen manager orders their shows,
 * hides and Back steps. Recorder widgets log the data they receive and the moment they settle, so
 * the tests can check the sequence of calls as well as the final state. Start brings the scene to
 * Home with start-up finished, while Build alone leaves the first frames to the test. Tests that
 * need a transition half done run a few frames instead of a whole Settle.
 */
#include <gmock/gmock.h>

#include "platform/core/World.h"
#include "platform/widgets/Canvas.h"
#include "scenes/gui/GuiScene.h"
#include "support/Frames.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Long enough for a single show or hide to finish.
constexpr double Settle = 0.8;

struct Recorder : MenuWidget {
    std::vector<std::string> Calls;

    void SetData(const std::string& data) override {
        // The base still gets the data, so the recorder logs the call without replacing it.
        MenuWidget::SetData(data);
        Calls.push_back("data " + data);
    }
    void SettledDown() override { Calls.push_back("settled"); }
};

/// A started screen manager on Home, with two more sections and three popups.
struct Navigation : testing::Test {
    // All handles are filled by Build. The three containers belong to Profile, and the button lies
    // in the middle of the Ammo popup.
    Handle<Recorder> home, profile, ammo, energy, name;
    Handle<Widget> left, top, center;
    Handle<Button> buy;

    void Build() {
        World::Build([&] {
            GuiScene gui(Object::Create("Root"));
            gui.AddSection<Recorder>("Splash", SECTION::SplashScreen);
            home = gui.AddSection<Recorder>("Home", SECTION::Home);
            // The last argument is the section to which Back leads from Profile.
            profile = gui.AddSection<Recorder>("Profile", SECTION::Profile, SECTION::Home);
            left = AddLeftContainer(*profile, 300);
            top = AddTopContainer(*profile, 100);
            center = AddCenterContainer(*profile);
            // Added before Energy, so that the stacking test can tell the order of opening from
            // the order of the table.
            auto popup = gui.AddPopup<Recorder>("Ammo", POPUP::BuyAmmo, "", {600, 400});
            ammo = popup.Screen;
            buy = AddButton(popup.Center, "Buy", "", ButtonStyle::Primary, {Spot::Center, {0, 0}, {200, 80}}, {});
            energy = gui.AddPopup<Recorder>("Energy", POPUP::FillEnergy, "", {600, 400}).Screen;
            // The last argument names the popup that Back opens when it closes this one.
            name = gui.AddBarePopup<Recorder>("Name", POPUP::ChangeName, POPUP::BuyAmmo);
        });
    }

    void Start() {
        Build();
        RunSeconds(1);
        GUIManager::GoToSection(SECTION::Home);
        RunSeconds(Settle);
    }

    static void Open(POPUP popup, const std::string& data = "") {
        GUIManager::ShowPopupMessage(popup, data);
        RunSeconds(Settle);
    }

    static void Back() {
        GUIManager::GoBacK();
        RunSeconds(Settle);
    }

    // The widget that a touch in the middle of the canvas would meet. It is the Buy button as long
    // as Ammo lies on top and can be pressed.
    static Widget* AtCenter() { return Canvas::WidgetAt(Canvas::ToScreen(Vec3(0))); }
};

TEST_F(Navigation, StartUpRunsEveryScreenOnceWithoutShowingIt) {
    Build();
    bool ran = false;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        ran |= ammo->IsActive();
        // Both alphas must be 0 in every frame: the screens may run during start-up but not be
        // seen, not even for one frame.
        ASSERT_EQ(buy->ShownAlpha() + center->ShownAlpha(), 0) << "frame " << frame;
    }
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ammo->IsActive() || profile->IsActive());
    EXPECT_THAT(ammo->Calls, IsEmpty());
}

TEST_F(Navigation, ASectionSlidesInAfterTheOldOneHasGoneEvenWhilePaused) {
    Start();
    // With the time scale at 0, the transition has to run on unscaled time or it would never end.
    Time::Scale = 0;
    GUIManager::GoToSection(SECTION::Profile, "1##x");
    // At 0.3 seconds the data is already split at each #, with the empty middle part kept, but the
    // new containers still wait just outside the screen: the left one ends at x 0 and the top one
    // starts at y 720.
    RunSeconds(0.3);
    EXPECT_THAT(profile->widgetData, ElementsAre("1", "", "x"));
    EXPECT_EQ(left->ScreenRect().Max.x, 0);
    EXPECT_EQ(top->ScreenRect().Min.y, 720);
    EXPECT_EQ(center->Alpha, 0);

    RunSeconds(Settle);
    EXPECT_FALSE(home->IsActive());
    EXPECT_EQ(left->ScreenRect(), (Rect{{0, 0}, {300, 720}}));
    EXPECT_EQ(top->ScreenRect(), (Rect{{0, 620}, {1280, 720}}));
    EXPECT_EQ(center->ShownAlpha(), 1);
    EXPECT_TRUE(profile->UpdateOnSecond);
}

TEST_F(Navigation, QuickSwitchesEndWithTheLastSectionAloneOnScreen) {
    Start();
    // Odd and even counts end on different sections, and the gaps place the next request at
    // different points of a running transition. The start is read from the manager, since the
    // round before may have ended on either section.
    for (int switches : {3, 4, 5}) {
        for (int framesApart : {1, 8, 15}) {
            SCOPED_TRACE(testing::Message() << switches << " switches, " << framesApart << " frames apart");
            bool atHome = GUIManager::IsCurrent(SECTION::Home);
            for (int i = 0; i < switches; ++i) {
                atHome = !atHome;
                GUIManager::GoToSection(atHome ? SECTION::Home : SECTION::Profile, std::to_string(i));
                RunFrames(framesApart);
            }
            RunSeconds(3 * Settle);
            EXPECT_EQ(home->IsActive(), atHome);
            EXPECT_EQ(profile->IsActive(), !atHome);
        }
    }
}

TEST_F(Navigation, DataIsAppliedOnlyByAShowThatFollowsAHide) {
    Start();
    // Only two of the four strings arrive. The second comes while the first show is under way and
    // the third while the popup is open, so both are dropped. The fourth follows a hide, so it is
    // applied although that hide has only just begun.
    ammo->Show(0, "first");
    ammo->Show(0, "same frame");
    RunSeconds(Settle);
    Open(POPUP::BuyAmmo, "already shown");
    ammo->Hide();
    RunFrames(3);
    Open(POPUP::BuyAmmo, "behind a hide");
    EXPECT_THAT(ammo->Calls, ElementsAre("data first", "settled", "data behind a hide", "settled"));
}

TEST_F(Navigation, AHideWaitsForTheShowUnderWay) {
    Start();
    ammo->Show(0, "");
    RunFrames(3);
    // Comes three frames into the show. The popup must still settle, as the log proves, and only
    // then go away.
    ammo->Hide();
    RunSeconds(Settle);
    EXPECT_THAT(ammo->Calls, ElementsAre("data ", "settled"));
    EXPECT_FALSE(ammo->IsActive());
}

TEST_F(Navigation, BackClosesPopupsFromTheTopAndThenLeavesTheSection) {
    Start();
    GUIManager::GoToSection(SECTION::Profile);
    Open(POPUP::FillEnergy, "50");
    Open(POPUP::BuyAmmo);
    EXPECT_EQ(AtCenter(), buy.Get()) << "the popup opened last lies on top, whatever the table's order";

    Back();
    EXPECT_FALSE(ammo->IsActive());
    EXPECT_THAT(energy->Calls, ElementsAre("data 50", "settled"));
    Back();
    EXPECT_FALSE(energy->IsActive());
    EXPECT_TRUE(profile->IsOpen());
    Back();
    // The Back before this one has left Profile for Home. One more on Home must leave it open.
    Back();
    EXPECT_TRUE(home->IsOpen());
    EXPECT_FALSE(profile->IsActive());
}

TEST_F(Navigation, BackOpensThePopupThatTheRowNames) {
    Start();
    Open(POPUP::ChangeName);
    Back();
    EXPECT_FALSE(name->IsActive());
    EXPECT_TRUE(ammo->IsOpen());
}

TEST_F(Navigation, AClosingPopupIsNeitherReopenedNorPressedAgain) {
    Start();
    Open(POPUP::FillEnergy, "50");
    Open(POPUP::BuyAmmo, "16");
    // Ammo is still closing two frames later. It must no longer take touches, and the next Back
    // has to pass it by and close Energy beneath it.
    GUIManager::GoBacK();
    RunFrames(2);
    EXPECT_NE(AtCenter(), buy.Get());
    Back();
    EXPECT_FALSE(ammo->IsActive() || energy->IsActive());
    EXPECT_THAT(ammo->Calls, ElementsAre("data 16", "settled"));
}

TEST_F(Navigation, ACloseButtonWorksAfterAPopupAboveHasHiddenItself) {
    Start();
    Open(POPUP::FillEnergy);
    Open(POPUP::BuyAmmo);
    // Hides the popup directly and not through Back, so the manager has to cope with a top popup
    // that is already gone.
    ammo->Hide();
    RunSeconds(Settle);
    energy->GetObject().Find("Btn Close")->Get<Button>()->Clicked.Raise();
    EXPECT_FALSE(energy->IsOpen());
}

}  // namespace
