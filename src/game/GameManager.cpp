#include "game/GameManager.h"

#include "game/MainGameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"

int GameManager::CurrentTimeRough() {
    return TruncToInt(std::trunc(double{Time::UnscaledNow()}) - ServerClientTimeDifference);
}

void GameManager::Init() {
    Screen::TargetFrameRate = 60;
    Me = this;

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
    StrikeTimeParent->SetActive(false);
}

void GameManager::MainClientLoadFinished() {
    AllDataGatheredFromServer = true;
    LoadHangar();
}

void GameManager::LoadHangar() { AsyncOpHangar = Scenes::LoadAsync("Hangar"); }
