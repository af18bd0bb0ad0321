#include "net/DeferredChanges.h"

#include "data/Amounts.h"
#include "data/GameClient.h"
#include "platform/core/Text.h"

namespace {

/// A key of the profile that the game has no other use for.
constexpr std::string_view Mark = "client_old_id";

}  // namespace

bool DeferredChanges::AlreadyApplied(const ValueMap& mirror, std::string_view values) {
    const auto changes = ValueMap::TryFromJson(values);
    const auto* entry = changes ? changes->Find(Mark) : nullptr;
    if (!entry) return false;
    const auto parts = Split(ValueMap::TextOf(*entry), '$');
    const auto mark = parts.size() == 2 && parts[0] == "int" ? ParseInt(parts[1]) : std::nullopt;
    return mark && mirror.Int(Mark, -1) >= *mark;
}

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
