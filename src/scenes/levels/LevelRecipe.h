#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

/// One level's file of assets/levels, which both the land's baking and the scene read. Each line is a key and its
/// words; assets/levels/README.md lists them.
class LevelRecipe {
public:
    /// The land is this wide, centred on the origin, cut into two by two terrains, and continues into itself.
    static constexpr float LandWidth = 3200;
    static constexpr int TerrainCount = 4;
    /// The terrains' heights start here, under the sea.
    static constexpr float LandFloor = -8;

    struct Line {
        std::string Key;
        std::vector<std::string> Words;

        /// These throw when the word is missing or malformed.
        float Number(size_t index = 0) const;
        Color Colour(size_t index = 0) const;
    };

    explicit LevelRecipe(std::string_view text);

    bool Has(std::string_view key) const { return !All(key).empty(); }
    /// The first line with that key. Throws when there is none.
    const Line& operator[](std::string_view key) const;
    std::vector<const Line*> All(std::string_view key) const;

    /// The unit vector toward the sun.
    Vec3 ToSun() const;
    /// The corner of a terrain from which its heights and picture run.
    static Vec3 TerrainCorner(int index) {
        return Vec3(index % 2 - 1, 0, index / 2 - 1) * (LandWidth / 2) + WorldUp * LandFloor;
    }

private:
    std::vector<Line> lines_;
};
