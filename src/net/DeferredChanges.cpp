#include "net/DeferredChanges.h"

#include "data/Amounts.h"
#include "data/ValueMap.h"
#include "platform/core/Text.h"

void DeferredChanges::Apply(ValueMap& mirror, std::string_view changes, bool add) {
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
        // A value that its key cannot read would send the key back to a new player's amount.
        if (mirror.CanTake(key, value)) mirror.Set(key, std::move(value));
    }
}
