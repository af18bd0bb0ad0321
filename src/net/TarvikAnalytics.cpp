/*
 * Keeps the tags in AnalyticsDic and writes the whole map to the stored record at each change.
 * SetTag is where the saving happens; AddTag reads with GetTag, computes with Sum and hands the
 * result to SetTag. Initialize has to come before the first change, or a map without the stored
 * tags would be saved.
 */
#include "net/TarvikAnalytics.h"

#include <stdexcept>

#include "data/Amounts.h"
#include "data/StoredRecord.h"
#include "net/TarvikDebug.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace {

using Value = ValueMap::Value;

constexpr StoredRecord Stored{"TarvikAnalytics", "TarvikAnalytics-Decipher"};

std::string TypeName(const Value& value) {
    // Indexed by the variant's index, so the names must stand in the order of its alternatives.
    // The array grows with the variant, and an alternative without a name here would give a null
    // pointer.
    constexpr const char* Names[std::variant_size_v<Value>] = {"empty", "int", "bool", "float", "string"};
    return Names[value.index()];
}

template <class T>
T Number(std::optional<T> (*parse)(std::string_view), std::string_view tag, const Value& value) {
    // The value is parsed from its text form, so what counts is how it reads and not the type it
    // is stored as.
    if (const auto number = parse(ValueMap::TextOf(value))) return *number;
    throw std::invalid_argument(
        Format("Tag {0} holds \"{1}\", which has the wrong format", tag, ValueMap::TextOf(value)));
}

Value Sum(std::string_view tag, const Value& current, const Value& amount) {
    // The type of the amount chooses the arithmetic, and the current value must parse as that
    // type. The sum is taken in 64 bits, so 2147483647 + 1 is still 2147483648 when Saturated gets
    // it.
    if (const int* whole = std::get_if<int>(&amount))
        return Saturated(int64_t{Number(ParseInt, tag, current)} + *whole);
    if (const float* real = std::get_if<float>(&amount)) return Number(ParseFloat, tag, current) + *real;
    throw std::invalid_argument("Can not Add Tag Type : " + TypeName(amount));
}

}  // namespace

void TarvikAnalytics::Initialize() {
    if (auto stored = Stored.Load()) AnalyticsDic = std::move(*stored);
}

void TarvikAnalytics::InitializeOrStartFresh() {
    // This must come first, since Initialize throws on a damaged record.
    if (Stored.IsDamaged()) StoredRecord::SetAside(Stored.Key);
    Initialize();
}

void TarvikAnalytics::SetTag(std::string_view tag, const Value& value) {
    // The change is made on a copy, which replaces the tags only once it is saved. When Save
    // throws, memory is as it was, and AddTag relies on that.
    ValueMap changed = AnalyticsDic;
    if (const bool* flag = std::get_if<bool>(&value))
        changed.Set(tag, *flag ? 1 : 0);
    else if (std::holds_alternative<std::monostate>(value))
        TarvikDebug::Log("SetTag : Unknown Tag Type : " + TypeName(value));
    else
        changed.Set(tag, value);
    Stored.Save(changed);
    AnalyticsDic = std::move(changed);
    TarvikDebug::Log(Format("SetTag: {0}={1}", tag, ValueMap::TextOf(value)));
}

Value TarvikAnalytics::GetTag(std::string_view tag, const Value& defaultValue) {
    if (const Value* value = AnalyticsDic.Find(tag)) return *value;
    TarvikDebug::Log(Format("Tag {0}: It was never set. Default Value will be used Instead", tag));
    return defaultValue;
}

int TarvikAnalytics::GetTag(std::string_view tag, int defaultValue) {
    const Value value = GetTag(tag, Value(defaultValue));
    TarvikDebug::Log(Format("GetTag: {0}={1}", tag, ValueMap::TextOf(value)));
    if (const auto number = ParseInt(ValueMap::TextOf(value))) return *number;
    // The game keeps whole numbers under every tag it reads this way, so anything else there came from damage or a
    // hand edit. Only that value goes: the same record holds the finished tutorial and the privacy answer, which
    // nobody should be asked for again because of one odd tag. The next change stores the record without it.
    Log::Error(
        Format("Tag {0} holds \"{1}\", which is not a whole number; it is dropped", tag, ValueMap::TextOf(value)));
    AnalyticsDic.Erase(tag);
    return defaultValue;
}

void TarvikAnalytics::AddTag(std::string_view tag, const Value& amount) {
    try {
        // Value(0) selects the GetTag that drops nothing: an odd stored value reaches Sum, which
        // throws, and the tag stays. A tag that was never set counts from 0.
        SetTag(tag, Sum(tag, GetTag(tag, Value(0)), amount));
    } catch (const std::exception& error) {
        TarvikDebug::Log(error.what());
    }
}
