/*
 * Plays the tutorial mission line by line and checks that its lessons move on, suit the controls
 * in use and leave nothing behind for the next mission. StartTutorial stores the input method
 * before the mission starts, since the wording depends on it. ExpectLine takes the next line
 * through Listen, which also closes it, so a test walks through the lessons by listing their keys
 * in order. Between some lines the cadet has to act, which the tests do through InputFeed or on
 * the player directly.
 */
#include <gtest/gtest.h>

#include "combat/InputControls.h"
#include "data/GameDic.h"
#include "game/Missions.h"
#include "game/level/LevelManager.h"
#include "platform/input/Input.h"
#include "platform/services/Settings.h"
#include "support/Frames.h"
#include "support/Mission.h"
#include "ui/GUIManager.h"
#include "ui/common/GUITypeWrite.h"
#include "ui/common/IncomingMessage.h"
#include "ui/hud/WidgetStrike.h"
#include "ui/mission/WidgetPause.h"

namespace {

void StartTutorial(InputControls::INPUT_METHOD method = InputControls::INPUT_METHOD::GamePad) {
    Settings::SetInt("InputMethod", static_cast<int>(method));
    StartMission({.Operation = MissionManager::StoryOperation, .MissionNo = Missions::TutorialMission});
}

/// Waits for the instructor's next line and closes it; empty when none comes.
std::string Listen() {
    if (!RunUntil(IncomingMessage::IsShowing, 8)) return "";
    // The text is copied before the message is hidden, so the result does not depend on what the
    // label holds afterwards.
    const std::string line = IncomingMessage::Me->lblMain->DesText;
    IncomingMessage::Me->HideMessage();
    return line;
}

void ExpectLine(const char* key) {
    // A key without a text would come back as itself and then match itself below, so that is ruled
    // out first.
    EXPECT_NE(GameDic::missionScript(key), key);
    EXPECT_EQ(Listen(), GameDic::missionScript(key));
}

TEST(Tutorial, AKillWithoutALockPassesTheLesson) {
    StartTutorial();
    for (const char* key : {"%tut_1%", "%tut_2_keys%"}) ExpectLine(key);
    // The steering lesson waits for input. The keys are held for 0.3 seconds and then released, so
    // that they do not go on steering in the lessons that follow.
    for (const Key key : {Key::Down, Key::Left}) InputFeed::Set(key, true);
    RunSeconds(0.3);
    InputFeed::ReleaseAll();
    for (const char* key : {"%tut_3%", "%tut_4_keys%", "%tut_5%"}) ExpectLine(key);
    // The kill comes right after the fifth line, without a lock, and the seventh must be the next
    // one heard.
    ShootDown(*MissionManager::Me->AIAirForces[0], *Player::Me);
    ExpectLine("%tut_7%");
}

TEST(Tutorial, TheDroneComesWithinReachOfACadetWhoClimbsOrDives) {
    for (const float pitch : {-60.0f, 60.0f}) {
        StartTutorial();
        for (const char* key : {"%tut_1%", "%tut_2_keys%"}) ExpectLine(key);
        for (const Key key : {Key::Down, Key::Left}) InputFeed::Set(key, true);
        RunSeconds(0.3);
        InputFeed::ReleaseAll();
        for (const char* key : {"%tut_3%", "%tut_4_keys%"}) ExpectLine(key);
        // The nose is turned steeply up or down before the drone exists. It must still appear
        // above the terrain, no higher than the level's ceiling and more than 200 from the player.
        Player::Me->GetTransform().SetRotation(FromEuler({pitch, 0, 0}));
        ASSERT_TRUE(RunUntil([] { return MissionManager::Me->AIAirForces[0] != nullptr; })) << pitch;

        const LevelManager& level = *LevelManager::Me;
        const Vec3 drone = MissionManager::Me->AIAirForces[0]->Position();
        EXPECT_GT(drone.y, level.TerrainY(drone)) << pitch;
        EXPECT_LE(drone.y, level.MaxAltitude) << pitch;
        EXPECT_GT(Distance(drone, Player::Me->Position()), 200) << pitch;
    }
}

TEST(Tutorial, TeachesTheControlsInUse) {
    using enum InputControls::INPUT_METHOD;
    struct Case {
        InputControls::INPUT_METHOD Method;
        bool TouchScreen;
        const char* Line;
    };
    // TouchLook appears twice because its wording also depends on the screen: without touch it is
    // taught as the mouse.
    for (const Case& test : {Case{TouchLook, true, "%tut_2%"},
                             {TouchLook, false, "%tut_2_mouse%"},
                             {Joystick, true, "%tut_2_joystick%"},
                             {Acceleration, true, "%tut_2_tilt%"},
                             {GamePad, true, "%tut_2_pad%"}}) {
        Input::HasTouchScreen = test.TouchScreen;
        StartTutorial(test.Method);
        ExpectLine("%tut_1%");
        ExpectLine(test.Line);
    }
}

TEST(Tutorial, AMessageOutlastsAPauseButNotTheMission) {
    StartTutorial();
    ASSERT_TRUE(RunUntil(IncomingMessage::IsShowing));
    // Going back repeatedly must not let the game run on: the time scale is still 0 after each of
    // the three presses.
    for (int presses = 0; presses < 3; ++presses) {
        GUIManager::GoBacK();
        RunSeconds(1);
        EXPECT_EQ(Time::Scale, 0);
    }
    GUIManager::Popup<WidgetPause>()->btnExit_Clicked();
    ASSERT_TRUE(RunUntil([] { return GUIManager::IsCurrent(SECTION::StrikeEnd); }));

    StartMission({.EmptySky = true});
    // An empty result means that eight seconds passed without a line, so neither the open message
    // nor a later one came over from the tutorial.
    EXPECT_EQ(Listen(), "");
}

TEST(Tutorial, ACrashInTheSteeringLessonLeavesNothingForTheNextMission) {
    StartTutorial();
    Listen();
    Listen();
    // The crash has to come while the hand is on screen, or there would be nothing to leave
    // behind.
    ASSERT_TRUE(RunUntil([] { return WidgetStrike::Me->tutHand->IsActive(); }));
    Player::Me->Kill(nullptr, nullptr, Instrument::NoWeapon);
    ASSERT_TRUE(RunUntil([] { return GUIManager::IsCurrent(SECTION::StrikeEnd); }));

    StartMission({.EmptySky = true});
    RunSeconds(1);
    EXPECT_FALSE(WidgetStrike::Me->tutHand->IsActive());
    // These keys would complete the steering lesson. If it were still waiting for them, its next
    // line would be heard.
    for (const Key key : {Key::Down, Key::Left}) InputFeed::Set(key, true);
    EXPECT_EQ(Listen(), "");
}

}  // namespace
