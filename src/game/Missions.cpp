/*
 * Plays the tutorial as a coroutine that shows messages, sets objectives and waits for the player
 * to do what was asked. StartCareer starts it for the tutorial mission, and Tutorial awaits the
 * steering and shooting lessons in turn before it ends the mission as a victory. OnFrame cuts the
 * script short when the mission ends early or another scene loads, and EndScript then clears the
 * screen.
 */
#include "game/Missions.h"

#include "combat/AIAirForce.h"
#include "combat/InputControls.h"
#include "combat/Player.h"
#include "data/GameDic.h"
#include "game/MissionManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "ui/GUIManager.h"
#include "ui/common/GUITypeWrite.h"
#include "ui/common/IncomingMessage.h"
#include "ui/hud/WidgetStrike.h"

namespace {

constexpr int Girl = 0;  ///< the speaker
// Smaller stick movements do not count as steering, so a slight drift cannot pass the lesson.
constexpr float NoticedSteering = 0.05f, NoticedLock = 0.4f;
/// Game time stands still under a message, so this short wait lasts until the player has closed it.
constexpr float UntilRead = 0.1f;
constexpr float WaitAfterKill = 6;

// The lines that name controls come in several wordings. The plain key is the one for a touch screen.

const char* ButtonWording() { return Input::PadWasUsedLast() ? "_pad" : Input::HasTouchScreen ? "" : "_keys"; }

const char* SteeringWording() {
    switch (InputControls::InputMethod) {
        case InputControls::INPUT_METHOD::TouchLook: return Input::HasTouchScreen ? "" : "_mouse";
        case InputControls::INPUT_METHOD::Joystick: return "_joystick";
        case InputControls::INPUT_METHOD::Acceleration: return "_tilt";
        case InputControls::INPUT_METHOD::GamePad:
            return Input::PadWasUsedLast() || Input::HasTouchScreen ? "_pad" : "_keys";
    }
    return "";
}

void Say(int line, const char* wording = "") {
    IncomingMessage::ShowMessage(Girl, GameDic::missionScript(Format("%tut_{0}{1}%", line, wording)));
}

void SetObjective(int objective) {
    WidgetStrike::Me->lblMissionObjective->SetText(GameDic::missionScript(Format("%tut_obj_{0}%", objective)));
}

void ShowMissileHint(bool shown) {
    for (Object* hint : WidgetStrike::Me->tutMissileEffects) hint->SetActive(shown);
}

}  // namespace

void Missions::StartCareer(int missionNo) {
    // Comes first because script_ holds just one sequence, and a mission without a script must
    // also stop the one before.
    Me->EndScript();
    if (missionNo == TutorialMission) Me->script_ = Me->StartSequence(Me->Tutorial());
}

void Missions::OnFrame() {
    // The player may crash, or leave through the pause menu, at any point of the script.
    if (script_.IsRunning() && (MissionManager::Me->HasEndBegun() || GUIManager::IsCurrent(SECTION::LoadScene)))
        EndScript();
}

void Missions::EndScript() {
    // Lets StartCareer call this when nothing runs, without touching the HUD or a message that
    // belongs to someone else.
    if (!script_.IsRunning()) return;
    // Stopping the sequence skips the lines in it that hide the hand and the missile hint, so they
    // are hidden here.
    script_.Stop();
    WidgetStrike::Me->tutHand->SetActive(false);
    ShowMissileHint(false);
    if (IncomingMessage::IsShowing()) IncomingMessage::Me->HideMessage();
}

Sequence Missions::Tutorial() {
    TarvikAnalytics::SetTag("tut_finished", 1);
    MissionManager::Me->SpawnPlayerFromProfile();
    while (!Player::Me->MyPilot->IsReady) co_await NextFrame();
    co_await Seconds(0.5f);

    Say(1);
    co_await Seconds(UntilRead);
    co_await TeachSteering();
    Say(3);
    co_await Seconds(UntilRead);
    Say(4, ButtonWording());
    co_await Seconds(UntilRead);
    co_await TeachShooting();

    Say(7);
    SetObjective(4);
    co_await Seconds(UntilRead);
    GUIManager::ShowPopupMessage(POPUP::ChangeName);
    Say(8);
    // Runs in game time, so the mission does not end before the last message has been closed.
    co_await Seconds(0.5f);
    MissionManager::Me->EndMission(END_REASON::Victory, END_CAM::FarCamera, 0);
}

Sequence Missions::TeachSteering() {
    Say(2, SteeringWording());
    SetObjective(1);
    co_await Seconds(UntilRead);

    WidgetStrike::Me->tutHand->SetActive(true);
    // Each flag stays set once its axis has moved, so the player may roll first and pitch later.
    // The loop ends when both have been seen.
    for (bool rolled = false, pitched = false; !rolled || !pitched;) {
        co_await NextFrame();
        rolled = rolled || std::abs(InputControls::RollAmount) > NoticedSteering;
        pitched = pitched || std::abs(InputControls::PitchAmount) > NoticedSteering;
    }
    WidgetStrike::Me->tutHand->SetActive(false);
    co_await Seconds(1);
}

Sequence Missions::TeachShooting() {
    Say(5);
    SetObjective(2);
    // The enemy can be destroyed during any wait below, so each loop checks that it is alive
    // before reading from it.
    const Handle<AIAirForce> enemy = MissionManager::Me->SpawnTutorialEnemy();
    while (IsAlive(enemy) && enemy->LockTimePassed < NoticedLock) co_await NextFrame();
    co_await Seconds(UntilRead);

    // A pilot who has already shot it down needs no word on firing.
    if (IsAlive(enemy)) {
        Say(6, ButtonWording());
        SetObjective(3);
        // Shown only while the enemy lives. If the script is stopped inside the loop below,
        // EndScript takes the hint away.
        ShowMissileHint(true);
        while (IsAlive(enemy)) co_await NextFrame();
        ShowMissileHint(false);
    }
    co_await Seconds(WaitAfterKill);
}
