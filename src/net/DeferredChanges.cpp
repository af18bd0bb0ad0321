#include "net/DeferredChanges.h"

#include "data/Amounts.h"
#include "data/GameClient.h"
#include "platform/core/Text.h"

void DeferredChanges::Apply(GameClient& client, std::string_view changes, bool add) {
    ValueMap& mirror = client.MongoClient;
    for (const auto& [key, entry] : ValueMap::TryFromJson(changes).value_or(ValueMap())) {
        const auto parts = Split(ReplaceAll(ValueMap::TextOf(entry), "\"", ""), '$');
        if (parts.size() < 2) continue;
        const std::string &type = parts[0], &text = parts[1];

        ValueMap::Value value;
        if (type == "string")
            value = text;
        else if (const auto whole = ParseInt(text); whole && type == "int")
            value = Saturated(int64_t{*whole} + (add ? mirror.Int(key, 0) : 0));
        else if (const auto real = ParseFloat(text); real && type == "float")
            value = *real + (add ? mirror.Real(key, 0) : 0);
        // A value that its field cannot read, such as a fighter beyond the hangar, would send the field back to a new
        // player's value.
        if (client.CanHold(key, value)) mirror.Set(key, std::move(value));
    }
}
