// The stored profile. Whatever the record holds, the pilot that is read from it, stored and read again is the same.
#include <stdexcept>

#include "GameOnDisk.h"
#include "data/Cipher.h"
#include "data/GameClient.h"
#include "platform/services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartGameData();
    Settings::SetString("ClientData", Cipher::Encrypt(TextOf(data, size)));
    GameClient first;
    try {
        first.LoadFromPrefs();
    } catch (const std::invalid_argument&) {
        return 0;  // not a JSON object: the start-up sets such a record aside
    }
    first.SaveToPrefs();
    GameClient second;
    second.LoadFromPrefs();
    second.UpdateMongoClient();
    if (second.MongoClient.ToJson() != first.MongoClient.ToJson()) __builtin_trap();
    return 0;
}
