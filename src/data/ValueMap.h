#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Plain values under names, in the order in which the names were first stored: a flat JSON object.
class ValueMap {
public:
    using Value = std::variant<std::monostate, int, bool, float, std::string>;
    using Entry = std::pair<std::string, Value>;

    /// Throws unless the text is a JSON object. A whole number beyond 32 bits is kept as its text (one written with a
    /// point as a float), and a nested array or object as an empty value.
    static ValueMap FromJson(std::string_view json);
    /// The same, with nothing in place of the exception.
    static std::optional<ValueMap> TryFromJson(std::string_view json);
    /// Compact.
    std::string ToJson() const;
    /// "15", "1.5", "True" or the text itself; the empty text for an empty value.
    static std::string TextOf(const Value& value);

    /// Null when the key is absent.
    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Whether the key is here, and `value` reads as the kind of value that it holds.
    bool CanTake(std::string_view key, const Value& value) const;
    /// A key that is already there keeps its place.
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
    }
    /// Takes the values of `other` under the keys that are already here, and ignores the rest.
    void TakeKnownFrom(const ValueMap& other);

    // These read the value's text form, and give `fallback` when it is absent, empty or of another kind.
    int Int(std::string_view key, int fallback) const;
    float Real(std::string_view key, float fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string Text(std::string_view key, std::string fallback) const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};
