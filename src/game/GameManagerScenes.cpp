// The game root's second job: loading the hangar and the levels, and arriving in them.

#include "combat/Player.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/MissionManager.h"
#include "game/hangar/HangarManager.h"
#include "game/sound/SoundManager.h"
#include "net/PacketManager.h"
#include "net/RealtimeManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Text.h"
#include "platform/render/Camera.h"
#include "ui/GUIManager.h"
#include "ui/hangar/GUITop.h"
#include "ui/startup/WidgetLoadScene.h"
#include "ui/startup/WidgetSplashScreen.h"

namespace {

/// The splash bar's first quarter stands for the hangar's load; it jumps to its end from there.
constexpr float HangarShareOfSplash = 0.25f;
constexpr float FullBar = 100;
constexpr float EngineScrollInFlight = 300;
constexpr float IntroDelay = 2;
constexpr int SessionsBeforeRateUs = 2;

// With "ABC" on offer, a profile that holds "abc" has nothing waiting, while one that holds "xyz"
// does. An offer of "none" means that there is no gift.
bool IsGiftWaiting(const GameClient& client) {
    // The profile keeps a redeemed code in lower case.
    return CommonDB::GiftCode != "none" && ToLower(client.gift_code) != ToLower(CommonDB::GiftCode);
}

}  // namespace

// This only starts the load; `OnFrame` watches the handle and completes the arrival.
void GameManager::LoadHangar() { AsyncOpHangar = Scenes::LoadAsync("Hangar"); }

void GameManager::LoadMission(int operationUID, int missionNo) {
    // Both are set before the load starts, so that whatever the level brings up can already tell
    // which mission it is for.
    MissionManager::OperationUID = operationUID;
    MissionManager::MissionNo = missionNo;
    AsyncOpLevel = Scenes::LoadAsync(Format("Level {0}", CommonDB::Missions.at(missionNo).SceneNo));
}

void GameManager::OnFrame() {
    if (GUIManager::IsCurrent(SECTION::LoadScene))
        FollowLoad();
    else if (GUIManager::IsCurrent(SECTION::SplashScreen))
        FollowSplash();
    else if (AsyncOpHangar && AsyncOpHangar->IsDone)
        // A restore reloads the hangar behind the profile screen. Left standing, that load would be taken for the
        // next mission's.
        HangarLoadingIsDone();
}

void GameManager::FollowLoad() {
    // The hangar's load goes first when both are set.
    const auto load = AsyncOpHangar ? AsyncOpHangar : AsyncOpLevel;
    if (!load) return;
    if (!load->IsDone) return GUIManager::Me->LoadMissionScreen->SetPercent(load->Progress);
    AsyncOpHangar ? HangarLoadingIsDone() : MissionLoadingIsDone();
}

void GameManager::FollowSplash() {
    WidgetSplashScreen& splash = *GUIManager::Me->SplashScreen;
    // Until both the profile and the scene are ready the bar stays in its first quarter: a
    // progress of 0.8 shows as 0.2.
    if (!AllDataGatheredFromServer || !AsyncOpHangar || !AsyncOpHangar->IsDone)
        return splash.SetPercent(AsyncOpHangar ? HangarShareOfSplash * AsyncOpHangar->Progress : 0);

    splash.SetPercent(1);
    // The wait is used up by frame time, and the first frame that finds it below zero goes on to
    // the hangar.
    if (WaitAtSplash >= 0) {
        WaitAtSplash -= Time::Delta();
        return;
    }
    IsOnSplashScreen = false;
    HangarLoadingIsDone();
}

void GameManager::HangarLoadingIsDone() {
    // Left set, the handle would make `OnFrame` run this arrival again in the next frame.
    AsyncOpHangar = nullptr;
    SoundManager::SetListenerParent(GetObject());
    RealtimeManager::Disconnect();
    StrikeTimeParent->SetActive(false);
    if (MatEngine) MatEngine->SetFloat("_Scroll2X", 0);

    // The flag is read and cleared in one step. After a launch that began with the tutorial, the
    // first greeting comes on the first arrival in the hangar.
    std::exchange(FirstTimeMainBase, false) ? GreetFirstArrival() : GreetReturn();

    GameMode = GameMODE::Hangar;
    GUIManager::Me->TopWidget->SetActive(true);
    HangarManager::Me->SetActive(true);
    GUIManager::Me->LoadMissionScreen->SetPercent(FullBar);
    GUIManager::GoToSection(SECTION::Home);
    Log::Info("In the hangar");
    SoundManager::PlayHangarMusic();
    // `LoadTerrainTexture` resets the handle only when it finds nothing to fetch. After a
    // download, good or failed, it stays set, and later arrivals start no other.
    if (!coLoadTex) coLoadTex = StartSequence(LoadTerrainTexture());
}

void GameManager::GreetFirstArrival() {
    // `MainClientLoadFinished` has already counted this session, so a value above 1 means that the
    // player has been here before.
    if (TarvikAnalytics::GetTag("sessions", 0) > 1 && IsGiftWaiting(*Client))
        GUIManager::ShowPopupMessage(POPUP::GiftCodePopup);
    if (Client->reward_finish <= CurrentTimeRough()) GUIManager::ShowPopupMessage(POPUP::DailyRewardPopup);
    PacketManager::ClientLaterUpdate();
}

void GameManager::GreetReturn() {
    const int league = CommonDB::TrophyToLeague(Client->score);
    // The new league is stored as the old one is compared, so one change is announced once.
    if (std::exchange(prevLeague_, league) != league) GUIManager::ShowPopupMessage(POPUP::RankUp);

    const int delay = TarvikAnalytics::GetTag("rate_us_delay", 0);
    // Each return takes one off the delay, 3 to 2 for instance, and at 0 it stays. Nothing is
    // counted while "sessions" is 2 or less, or once "rate_us" is no longer 0.
    if (TarvikAnalytics::GetTag("rate_us", 0) == 0 && TarvikAnalytics::GetTag("sessions", 0) > SessionsBeforeRateUs &&
        delay >= 1)
        TarvikAnalytics::SetTag("rate_us_delay", delay - 1);
}

void GameManager::MissionLoadingIsDone() {
    // The loading section lasts until `ShowStrikeMenu` changes it two seconds later, and
    // `FollowLoad` runs in each frame until then. With the handle cleared it returns early and
    // does not arrive twice.
    AsyncOpLevel = nullptr;
    if (MatEngine) MatEngine->SetFloat("_Scroll2X", EngineScrollInFlight);
    GUIManager::Me->TopWidget->SetActive(false);
    StrikeTimeParent->SetActive(true);
    GUIManager::Me->LoadMissionScreen->SetPercent(FullBar);
    SoundManager::SetListenerParent(Player::Me->PlayerCamera->GetObject());
    SoundManager::PlayMissionMusic();
    StartSequence(ShowStrikeMenu());
}

Sequence GameManager::ShowStrikeMenu() {
    Log::Info("启动任务初始化的协程启动");
    co_await Seconds(IntroDelay);
    GUIManager::GoToSection(SECTION::StrikeBegin);
    MissionManager::Me->InitMission();
    Log::Info("结束任务初始化的协程启动");
}
