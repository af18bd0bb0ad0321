/*
 * Turns profile entries into serials of lettered numbers and back. Writing prints each number
 * behind its letter; reading splits the serial at commas, looks each letter up among the cells and
 * falls back to the default entry.
 */
#include "data/GameClientAsset.h"

#include "platform/core/Text.h"

std::string GameClientAsset::StrFindProperty(std::string_view propName, std::string defaultValue, const Cells& cells) {
    // The first cell with the prefix wins, so no property name may begin with another one's.
    for (const std::string& cell : cells)
        if (cell.starts_with(propName)) return cell.substr(propName.size());
    return defaultValue;
}

int GameClientAsset::IntFindProperty(std::string_view propName, int defaultValue, const Cells& cells) {
    return ParseInt(StrFindProperty(propName, "", cells)).value_or(defaultValue);
}

std::string LevelledAsset::Fields() const { return Format("L{0}", Level); }

void LevelledAsset::DeSerialize(std::string_view strSerial, const GameClientAsset& defaultAsset) {
    Level = IntFindProperty("L", dynamic_cast<const LevelledAsset&>(defaultAsset).Level, Split(strSerial, ','));
}

// Zeros are written out too: "A0,U0" reads back as zeros, whereas a missing cell would take the
// default's number.
std::string StockedAsset::Fields() const { return Format("A{0},U{1}", Ammo, Unlocked); }

void StockedAsset::DeSerialize(std::string_view strSerial, const GameClientAsset& defaultAsset) {
    // An entry of another kind throws `std::bad_cast` here, before any field has changed.
    const auto& defaults = dynamic_cast<const StockedAsset&>(defaultAsset);
    const Cells cells = Split(strSerial, ',');
    Ammo = IntFindProperty("A", defaults.Ammo, cells);
    Unlocked = IntFindProperty("U", defaults.Unlocked, cells);
}
