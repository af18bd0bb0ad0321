#pragma once

#include <string_view>

class ValueMap;

/// Applies the changes that the server keeps for a player: a JSON object from profile keys to "TYPE$VALUE", where the
/// type is string, int or float. An entry that is malformed, or does not suit its key, is skipped.
class DeferredChanges {
public:
    static void Set(ValueMap& mirror, std::string_view changes) { Apply(mirror, changes, false); }
    /// Numbers are added to the values that are there.
    static void Add(ValueMap& mirror, std::string_view changes) { Apply(mirror, changes, true); }
    /// The server sets a rising mark among the values, which the profile keeps once they are applied. The same
    /// changes can come again, when the game asked twice or the push that holds the mark was lost.
    static bool AlreadyApplied(const ValueMap& mirror, std::string_view values);

private:
    static void Apply(ValueMap& mirror, std::string_view changes, bool add);
};
