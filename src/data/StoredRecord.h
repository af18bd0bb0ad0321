#pragma once

#include <optional>
#include <string>

#include "data/ValueMap.h"

/// A set of values kept as enciphered JSON in the persistent settings.
struct StoredRecord {
    const char* Key;
    const char* PlainKey;  ///< of the readable copy that is written at the debug levels

    /// Nothing when it was never stored. Throws when it does not decipher or parse.
    std::optional<ValueMap> Load() const;
    void Save(const ValueMap& values) const;
    /// Whether `Load` would throw; logs the reason.
    bool IsDamaged() const;

    /// Moves a setting to the first free key of "KEY-Damaged", "KEY-Damaged2" and so on, for support to look at.
    static void SetAside(const std::string& key);
    static std::string FreeAsideKey(const std::string& key);
    /// The key of the setting set aside as the given one, counting from 1.
    static std::string AsideKey(const std::string& key, int number);
};
