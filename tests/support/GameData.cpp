#include "support/GameData.h"

#include "data/CommonDB.h"
#include "data/Configuration.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "net/ServerManager.h"
#include "scenes/Languages.h"

void LoadGameData() {
    // It stays off: a server manager that woke would start the whole game.
    Object& holder = Object::Create("Game Data");
    holder.SetActive(false);
    holder.KeepAcrossScenes();
    ServerManager::Me = holder.Add<ServerManager>();
    ServerManager::Me->CipherPassword = Configuration::Text("cipherPassword");

    BuildLanguages(holder).Init();
    CommonDB::LoadInfo(CommonDB::PackagedText());
    GameManager::Client = std::make_shared<GameClient>();
}
