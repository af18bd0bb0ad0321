/*
 * Turns a flat JSON object into typed values and back. Parsing settles the type of a value once,
 * in `ValueOf`, while `CanTake` and the typed readers go through its text form, so that a number
 * held as text can still be read as a number. Lookups scan the entries from the front, which also
 * keeps the order in which they were stored.
 */
#include "data/ValueMap.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "platform/core/Text.h"
#include "platform/services/Json.h"

namespace {

ValueMap::Value ValueOf(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    if (!json.is_number()) return {};
    const double number = json.get<double>();
    // "15.0" is a whole number too, and so is a fraction too fine for a float to tell from one. A large whole number
    // would lose digits as a float, so it stays text, unless it was written with a point and so was a float.
    const double value = number == std::trunc(number) ? number : static_cast<float>(number);
    // 1.5 leaves here as a float. 15.00000001 was rounded to 15 by the cast above and goes on as a
    // whole number.
    if (value != std::trunc(value)) return static_cast<float>(value);
    // The comparison is made in double, which holds both limits exactly, so the cast cannot
    // overflow: 2147483647 becomes an int, 2147483648 goes on.
    if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int>(value);
    // 3000000000.0 becomes a float, 3000000000 without a point stays text. The bound keeps out
    // numbers that a float cannot hold, and they stay text too.
    if (json.is_number_float() && std::abs(value) <= FLT_MAX) return static_cast<float>(value);
    return json.dump();
}

}  // namespace

ValueMap ValueMap::FromJson(std::string_view json) {
    auto map = TryFromJson(json);
    if (!map) throw std::invalid_argument("The text is not a JSON object");
    return std::move(*map);
}

std::optional<ValueMap> ValueMap::TryFromJson(std::string_view json) {
    const auto object = ParseJson(json);
    if (!object || !object->is_object()) return std::nullopt;
    ValueMap map;
    for (const auto& [key, value] : object->items()) map.entries_.emplace_back(key, ValueOf(value));
    return map;
}

std::string ValueMap::ToJson() const {
    Json object = Json::object();
    for (const Entry& entry : entries_) {
        // Indexing creates the key with a null, and an empty value leaves it so. The entry is thus
        // written out as null, not dropped, and reads back as empty.
        Json& slot = object[entry.first];
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (!std::is_same_v<T, std::monostate>) slot = value;
            },
            entry.second);
    }
    return DumpJson(object);
}

std::string ValueMap::TextOf(const Value& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else
                return Format("{0}", held);
        },
        value);
}

const ValueMap::Value* ValueMap::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
}

bool ValueMap::CanTake(std::string_view key, const Value& value) const {
    const Value* held = Find(key);
    if (!held || std::holds_alternative<std::monostate>(value)) return false;
    // The test goes by text, so a held int accepts the text "15" as well as the number.
    if (std::holds_alternative<int>(*held)) return ParseInt(TextOf(value)).has_value();
    if (std::holds_alternative<float>(*held)) return ParseFloat(TextOf(value)).has_value();
    if (std::holds_alternative<bool>(*held)) return ParseBool(TextOf(value)).has_value();
    // Held text can take whatever is not empty, and a held empty value sets no kind to match.
    return true;
}

void ValueMap::Set(std::string_view key, Value value) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end())
        entries_.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
}

void ValueMap::TakeKnownFrom(const ValueMap& other) {
    // An empty value in `other` overwrites as well, since `Find` gives null only for a missing
    // key.
    for (auto& [key, value] : entries_)
        if (const Value* newer = other.Find(key)) value = *newer;
}

int ValueMap::Int(std::string_view key, int fallback) const { return ParseInt(Text(key, "")).value_or(fallback); }
float ValueMap::Real(std::string_view key, float fallback) const {
    return ParseFloat(Text(key, "")).value_or(fallback);
}
bool ValueMap::Bool(std::string_view key, bool fallback) const { return ParseBool(Text(key, "")).value_or(fallback); }

std::string ValueMap::Text(std::string_view key, std::string fallback) const {
    const Value* value = Find(key);
    return value && !std::holds_alternative<std::monostate>(*value) ? TextOf(*value) : fallback;
}
