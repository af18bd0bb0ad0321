// bake-land RECIPE FOLDER [FINE_PREFIX]: a level's four terrains, their pictures and its shore map. With a prefix, the
// game gets smaller pictures and the full ones go to PREFIX0.jpg and so on, for the server to hand out.
#include <algorithm>
#include <iostream>
#include <sstream>

#include "bake/world/Surface.h"

namespace {

constexpr int Cells = 512, ShoreSide = 1024;
constexpr int PackagedSide = 1536;
constexpr int JpegQuality = 92;

// Row and column run to Cells inclusive, giving 513 samples a side, so neighbouring terrains
// repeat their common edge and meet without a gap. Column 512 of terrain 0 and column 0 of terrain
// 1 both read sample 512 * step; with fields 2048 samples wide, step is 2.
TerrainData CutTerrain(const Relief& relief, const Surface& surface, int index) {
    const Vec3 corner = LevelRecipe::TerrainCorner(index);
    const int step = relief.Heights.Side() / (2 * Cells);
    TerrainData data;
    data.Cells = Cells;
    data.Size = {LevelRecipe::LandWidth / 2, std::ranges::max(relief.Heights.Values) - corner.y,
                 LevelRecipe::LandWidth / 2};
    for (int row = 0; row <= Cells; ++row) {
        for (int column = 0; column <= Cells; ++column) {
            const float height =
                relief.Heights.At((index % 2 * Cells + column) * step, (index / 2 * Cells + row) * step);
            // Heights are kept as 16-bit fractions of the span from the corner's y to the highest
            // sample. A point halfway up gives 0.5 * 65535 + 0.5 = 32768.
            data.Heights.push_back(static_cast<uint16_t>(Clamp01((height - corner.y) / data.Size.y) * 65535 + 0.5f));
        }
    }
    // The loop copies each prop because it moves it to the terrain's own corner. The lower bound
    // is inclusive and the upper one is not, so a prop on the seam belongs to one terrain only.
    for (TerrainProp prop : surface.Props()) {
        prop.Position -= corner;
        if (std::min(prop.Position.x, prop.Position.z) >= 0 && std::max(prop.Position.x, prop.Position.z) < data.Size.x)
            data.Props.push_back(prop);
    }
    return data;
}

/// A quarter of the whole picture, at any size down to half its own.
Image CutPicture(const Image& whole, int index, int side) {
    return Painted(side, side, [&](Vec2 point) {
        // Taking off 0.5 turns a position into pixel indices counted from centres. When `side` is
        // half the whole width, this lands on whole pixels and the blend below copies them.
        const Vec2 place = (point + Vec2(index % 2, index / 2)) * (static_cast<float>(whole.Width) / 2) - 0.5f;
        const glm::ivec2 low(place), high = glm::min(low + 1, whole.Width - 1);
        const Vec2 t = place - Vec2(low);
        const auto at = [&](int x, int y) {
            return Color(whole.At(x, y)[0], whole.At(x, y)[1], whole.At(x, y)[2], 255) / 255.0f;
        };
        return Lerp(Lerp(at(low.x, low.y), at(high.x, low.y), t.x), Lerp(at(low.x, high.y), at(high.x, high.y), t.x),
                    t.y);
    });
}

void Bake(const std::string& recipePath, const std::string& folder, const std::string& finePrefix) {
    std::stringstream text;
    text << std::ifstream(recipePath).rdbuf();
    const LevelRecipe recipe(text.str());
    const Relief relief(recipe);
    const Surface surface(recipe, relief);
    const int side = static_cast<int>(recipe["picture"].Number());
    // Each terrain covers half the width, so the whole picture needs twice the side of one.
    const Image whole = surface.Paint(2 * side);
    // A dry level still gets a shore map, but of a single pixel.
    Save(folder + "/shore.png", surface.PaintShore(recipe.Has("water") ? ShoreSide : 1).EncodePng());
    for (int index = 0; index < LevelRecipe::TerrainCount; ++index) {
        const std::string name = std::to_string(index);
        Save(folder + "/" + name + ".land", CutTerrain(relief, surface, index).Encode());
        Save(folder + "/" + name + ".jpg",
             CutPicture(whole, index, finePrefix.empty() ? side : PackagedSide).EncodeJpeg(JpegQuality));
        if (!finePrefix.empty())
            Save(finePrefix + name + ".jpg", CutPicture(whole, index, side).EncodeJpeg(JpegQuality));
    }
}

}  // namespace

// Returns 2 when arguments are missing and 1 when baking throws. The count is checked before
// anything can throw, so the handler may use the recipe's path.
int main(int count, char** arguments) try {
    if (count < 3) return 2;
    Bake(arguments[1], arguments[2], count > 3 ? arguments[3] : "");
} catch (const std::exception& error) {
    std::cerr << arguments[1] << ": " << error.what() << '\n';
    return 1;
}
