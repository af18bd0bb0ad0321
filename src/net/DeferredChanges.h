#pragma once

#include <string_view>

class GameClient;
class ValueMap;

/// Applies the changes that the server keeps for a player to the profile's mirror: a JSON object from profile keys to
/// "TYPE$VALUE", where the type is string, int or float. An entry that is malformed, or that the profile cannot hold,
/// is skipped, and the player keeps his own value.
class DeferredChanges {
public:
    static void Set(GameClient& client, std::string_view changes) { Apply(client, changes, false); }
    /// Numbers are added to the values that are there.
    static void Add(GameClient& client, std::string_view changes) { Apply(client, changes, true); }
    /// The server sets a rising mark among the values, which the profile keeps once they are applied. The same
    /// changes can come again, when the game asked twice or the push that holds the mark was lost.
    static bool AlreadyApplied(const ValueMap& mirror, std::string_view values);

private:
    static void Apply(GameClient& client, std::string_view changes, bool add);
};
