#include "support/WholeGame.h"

#include <stdexcept>

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Scenes.h"
#include "platform/core/Text.h"
#include "scenes/GameScenes.h"
#include "support/Frames.h"
#include "ui/GUIManager.h"

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;
constexpr double ScreenChange = 0.8;

void Await(const char* what, const std::function<bool()>& done) {
    if (!RunUntil(done)) throw std::runtime_error(std::string("the game never ") + what);
}

}  // namespace

void RunUntilProfileLoaded() {
    if (Scenes::Current().empty()) LaunchGame();
    Await("loaded the profile", [] { return GUIManager::CurrentSection && GameManager::Client; });
    if (GameManager::Me->AllDataGatheredFromServer) return;
    // A new client has its id once the queue is empty.
    Await("emptied its request queue", [] { return PacketManager::PacketQueue.empty(); });
    TarvikAnalytics::InitializeOrStartFresh();
}

void BootToHangar(const std::function<void(GameClient&)>& seed) {
    RunUntilProfileLoaded();
    GameClient& client = *GameManager::Client;
    TarvikAnalytics::SetTag("tut_finished", 1);
    client.reward_finish = std::max(client.reward_finish, GameManager::CurrentTimeRough() + SecondsPerDay);
    // The gift is announced from the second start on.
    if (TarvikAnalytics::GetTag("sessions", 0) > 0) client.gift_code = ToLower(CommonDB::GiftCode);
    if (seed) seed(client);
    PacketManager::ClientUpdate();

    Await("reached the hangar", [] { return !GameManager::Me->FirstTimeMainBase; });
    RunSeconds(ScreenChange);
}

void EnterMission(int operation, int mission) {
    GUIManager::GoToSection(SECTION::LoadScene, Format("{0}#{1}", operation, mission));
    Await("loaded the level", [] { return GameManager::Me->AsyncOpLevel != nullptr; });
    Await("set the mission up", [] { return GameManager::GameMode == GameMODE::StrikeBegining; });
}
