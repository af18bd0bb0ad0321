#pragma once

#include <array>

#include "bake/world/Noise.h"
#include "bake/world/Relief.h"
#include "platform/render/TerrainData.h"

/// Covers and lights a relief as the level's recipe says.
class Surface {
public:
    Surface(const LevelRecipe& recipe, const Relief& relief);

    /// The picture of the whole land, with the props and their shadows in it.
    Image Paint(int side) const;
    /// The map that the sea is drawn with.
    Image PaintShore(int side) const;
    /// Their positions are in the world.
    const std::vector<TerrainProp>& Props() const { return props_; }

private:
    enum Measure { Height, Slope, Flow, Soil, Crest, Broad, Patch, Fine, Strata, Plot, Hedge, Crater, MeasureCount };

    /// All that a recipe can ask about one point.
    struct Site {
        std::array<float, MeasureCount> Measures;
        Vec3 Normal;
        float Blend;  ///< between a rule's two colours
    };

    /// Two colours, and where they apply: the product of an eased step over each of some measures.
    struct Rule {
        struct Condition {
            Measure Of;
            float From, To;
        };

        Rule(const LevelRecipe::Line& line, size_t firstCondition);
        float WeightAt(const Site& site) const;

        Vec3 First, Second;
        std::vector<Condition> Conditions;
    };

    Site SiteAt(Vec2 point) const;
    Vec3 LightAt(Vec2 point, Vec3 normal) const;
    Field CastShadows() const;
    void Plant(const LevelRecipe::Line& line, int seed);
    void PaintProps(Image& picture) const;

    const Relief& relief_;
    Noise noise_;
    Vec3 toSun_, sun_, skyLight_, groundLight_;
    bool hasSea_;
    float surf_ = 0;
    std::vector<Vec4> volcanoes_;
    std::vector<Rule> covers_, glows_;
    Field near_, wide_;  ///< the heights, blurred a little and a lot
    Field steepness_, flow_, broad_, patch_, sunlight_;
    std::vector<TerrainProp> props_;
};
