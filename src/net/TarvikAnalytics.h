#pragma once

#include <string_view>

#include "data/ValueMap.h"

/// Named counters and flags about the player's use of the game. They stay on the device; every change is saved.
class TarvikAnalytics {
public:
    static inline ValueMap AnalyticsDic;

    /// Loads the stored tags. Throws when they are damaged.
    static void Initialize();
    /// For the start-up: damaged tags are set aside.
    static void InitializeOrStartFresh();

    /// A truth value is stored as 1 or 0.
    static void SetTag(std::string_view tag, const ValueMap::Value& value);
    static ValueMap::Value GetTag(std::string_view tag, const ValueMap::Value& defaultValue);
    /// A stored value that is not an integer is dropped, and gives the default.
    static int GetTag(std::string_view tag, int defaultValue);
    /// Adds an int or a float. A failure is logged and leaves the tag as it was.
    static void AddTag(std::string_view tag, const ValueMap::Value& amount);
    static void ToggleTag(std::string_view tag) { SetTag(tag, GetTag(tag, 0) == 0); }
};
