/*
 * Brings the game from launch to its first scene. `Init` gathers the main objects and leaves only
 * the server manager's on, until `EnableMainGameObjects` brings back the rest. `OnStart` loads the
 * profile and sends the server an update or a request for a new client. The reply and the timer
 * run independently: `MainClientLoadFinished` works with what the profile holds when the timer
 * ends, and picks the hangar or the tutorial.
 */
#include "game/GameManager.h"

#include "ads/VideoADManager.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/MainGameObject.h"
#include "game/MissionManager.h"
#include "game/Missions.h"
#include "net/PacketManager.h"
#include "net/TarvikAnalytics.h"
#include "net/TarvikDebug.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/services/Settings.h"
#include "ui/GUIManager.h"
#include "ui/startup/WidgetSplashScreen.h"

namespace {

constexpr int FrameRate = 60;
/// The start-up gives the server this long to answer, and goes on whatever it has said.
constexpr float ProfileStartDelay = 1;
/// A pilot with this score needs no tutorial, even on a device that has never shown it.
constexpr int VeteranScore = 1000;

}  // namespace

int GameManager::CurrentTimeRough() {
    // The fraction is cut before the subtraction because truncation goes toward zero: 29.5 with a
    // difference of 30 gives -1, where cutting only at the end would give 0.
    return TruncToInt(std::trunc(double{Time::UnscaledNow()}) - ServerClientTimeDifference);
}

void GameManager::Init() {
    Screen::TargetFrameRate = FrameRate;
    Me = this;
    Dic->Init();

    const auto found = World::FindAll<MainGameObject>();
    MainGameObjects.assign(found.begin(), found.end());
    for (MainGameObject* main : found) {
        main->GetObject().KeepAcrossScenes();
        if (main->MyKind == MainGameObject::KIND::StrikeTimeParent) StrikeTimeParent = main->GetObject();
    }
    for (MainGameObject* main : found)
        if (main->MyKind != MainGameObject::KIND::ServerManager) main->SetActive(false);
    Log::Info("my专属测试log-------修改语言");
}

void GameManager::EnableMainGameObjects() {
    for (const auto& main : MainGameObjects) main->SetActive(true);
    // The loop has just switched this on with the others, but it has to stay off until a mission
    // has loaded.
    StrikeTimeParent->SetActive(false);
}

void GameManager::OnStart() {
    TarvikDebug::Log("Game Manager Started!");
    Client = std::make_shared<GameClient>();
    // Before the id is looked for: a damaged profile takes its identity away with it.
    Client->LoadOrStartFresh();
    if (Settings::Has("ClientId")) {
        TarvikDebug::Log("Client : " + GameClient::MainId());
        PacketManager::ClientUpdate();
    } else {
        PacketManager::ClientNew(OnNewClientCreated);
    }
    CallLater(ProfileStartDelay, [this] { MainClientLoadFinished(); });

    Audio::InterfaceVolume = GUIVolume;
    // Zero still passes the `>= 0` test in `FollowSplash` once, so the full bar stays for one more
    // frame.
    if (DebugMode != DebugMODE::NoDebug) WaitAtSplash = 0;
}

void GameManager::OnNewClientCreated(const std::optional<std::string>& reply) {
    try {
        if (!reply) throw std::runtime_error("no reply");
        const ValueMap account = ValueMap::FromJson(*reply);
        const std::string id = account.Text("client_id", ""), restoreCode = account.Text("client_un", "");
        const auto number = ParseInt(account.Text("client_no", ""));
        // All three parts are checked before the first setter runs, so an incomplete answer cannot
        // leave a mixed identity behind.
        if (id.empty() || restoreCode.empty() || !number) throw std::runtime_error("the reply is incomplete");
        GameClient::SetMainId(id);
        GameClient::SetMainUsername(restoreCode);
        GameClient::SetMainNo(*number);
    } catch (const std::exception& error) {
        TarvikDebug::Log(std::string("Can not Create New Client: ") + error.what());
    }
}

void GameManager::MainClientLoadFinished() {
    TarvikDebug::Log("Finalizing Client Data!");
    Client->name = GUIManager::Unmark(Client->name);
    PacketManager::ClientUpdate({"name"});
    GUIManager::FillInitInfo();
    // From here on `FollowSplash` may fill the bar and enter the hangar, as soon as that scene has
    // loaded too.
    AllDataGatheredFromServer = true;

    TarvikAnalytics::InitializeOrStartFresh();
    VideoADManager::Me->InitADSystems();
    TarvikAnalytics::AddTag("sessions", 1);
    TarvikAnalytics::SetTag("version", Version);
    // The baseline for `GreetReturn`: a league reached before this point brings up no popup there.
    prevLeague_ = CommonDB::TrophyToLeague(Client->score);

    // The hangar path leaves the splash flag set, since `FollowSplash` clears it after its wait.
    // The tutorial path leaves the splash section at once and has to clear it here.
    if (TarvikAnalytics::GetTag("tut_finished", 0) != 0 || Client->score >= VeteranScore) return LoadHangar();
    GUIManager::GoToSection(SECTION::LoadScene,
                            Format("{0}#{1}", MissionManager::StoryOperation, Missions::TutorialMission));
    GUIManager::Me->SplashScreen->SetPercent(1);
    IsOnSplashScreen = false;
}
