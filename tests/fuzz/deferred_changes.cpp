// The changes that the server keeps for a player, applied as values and then as increments to a new pilot. What the
// profile takes, it holds as it was asked to, and the changed pilot is stored and read back unchanged.
#include <variant>

#include "GameOnDisk.h"
#include "data/GameClient.h"
#include "net/DeferredChanges.h"
#include "platform/core/Text.h"

namespace {

/// Whether the field read back from the mirror is what the mirror held. The entry lists are compared whole below.
bool Holds(const ValueMap& asked, const std::string& key, const ValueMap::Value& held) {
    if (key.ends_with("_data")) return true;
    const std::string text = asked.Text(key, "");
    if (const int* whole = std::get_if<int>(&held)) return ParseInt(text) == *whole;
    if (const bool* flag = std::get_if<bool>(&held)) return ParseBool(text) == *flag;
    return text == ValueMap::TextOf(held);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartGameData();
    const std::string changes = TextOf(data, size);
    GameClient client;
    DeferredChanges::Set(client, changes);
    DeferredChanges::Add(client, changes);
    const ValueMap asked = client.MongoClient;
    client.UpdateLocalClient();
    client.UpdateMongoClient();
    for (const auto& [key, held] : client.MongoClient)
        if (!Holds(asked, key, held)) __builtin_trap();

    GameClient again;
    again.MongoClient = client.MongoClient;
    again.UpdateLocalClient();
    again.UpdateMongoClient();
    if (again.MongoClient.ToJson() != client.MongoClient.ToJson()) __builtin_trap();
    return 0;
}
