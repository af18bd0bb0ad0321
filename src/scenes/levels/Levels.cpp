/*
 * Turns a level number into a scene in two stages. RecipeOf reads the level's text at once and
 * returns jobs that load the four lands and the shore picture into one shared LevelParts;
 * BuildLevel then makes the objects from it. Each job writes to fields of its own, so the jobs
 * need no order among themselves, but the build needs their results. The LevelManager it creates
 * collects the terrains and the level's settings.
 */
#include "scenes/levels/Levels.h"

#include "ads/AD_IconManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TerrainDetail.h"
#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Text.h"
#include "platform/render/Billboard.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/Terrain.h"
#include "platform/render/Water.h"
#include "scenes/levels/LevelRecipe.h"

namespace {

/// Aircraft get more soft light than the land, so that their shaded side still shows its paint.
constexpr float OpenAirLight = 1.3f;
constexpr float GrainTileSize = 64;
constexpr float PixelError = 4;
constexpr float TreeDistance = 380, TreeFadeLength = 130;
/// Clouds reach past the land's edge, so that the sky is not bare from out there.
constexpr float CloudFieldRadius = 2600;

/// What the loading jobs hand to the build.
struct LevelParts {
    int Number;
    LevelRecipe Recipe;
    // A slot stays null until its job has finished, and BuildTerrain refuses a null one.
    std::shared_ptr<TerrainData> Lands[LevelRecipe::TerrainCount] = {};
    /// Which lands wear the player's downloaded picture in place of their own.
    bool Downloaded[LevelRecipe::TerrainCount] = {};
    // Stays null without graphics or in a level without water.
    TexturePtr Shore = {};
};

std::string AssetOf(const LevelParts& level, std::string_view name) {
    return Format("world/level{0}/{1}", level.Number, name);
}

// Without graphics the land is still decoded, and just its picture is left out.
void LoadLand(LevelParts& level, int index) {
    auto land =
        std::make_shared<TerrainData>(TerrainData::Decode(Assets::Read(AssetOf(level, Format("{0}.land", index)))));
    // One layer whose tile is as wide as the terrain, so the picture is laid over it once instead
    // of being repeated.
    land->Layers = {{nullptr, Vec2(land->Size.x)}};
    if (Graphics::Available) {
        // A downloaded picture is finer than the level's own, and only one of them need ever be decoded.
        std::optional<CompactImage> picture = LevelManager::ReadDownload(level.Number, index);
        level.Downloaded[index] = picture.has_value();
        if (!picture) picture = CompactImage::DecodeJpeg(Assets::Read(AssetOf(level, Format("{0}.jpg", index))));
        // value() throws if there is still no picture, which leaves this land's slot null.
        land->Layers[0].Picture = std::make_shared<Texture>(std::move(picture).value());
    }
    // Stored last, so a slot that is filled holds a land whose loading ran to the end.
    level.Lands[index] = std::move(land);
}

void LoadShore(LevelParts& level) {
    if (!Graphics::Available || !level.Recipe.Has("water")) return;
    level.Shore = std::make_shared<Texture>(Image::Load(AssetOf(level, "shore.png")), Texture::Options{.Repeat = true});
}

// The keys "sun", "sky", "soft", "veil" and "visibility" are required, since a missing one throws.
// The second soft colour serves twice: brightened as the light from below, and as written for the
// ground. A channel of 0.5 becomes 0.65 in the former.
Atmosphere AtmosphereOf(const LevelRecipe& recipe) {
    const auto &sky = recipe["sky"], &soft = recipe["soft"], &veil = recipe["veil"];
    return {.ToSun = recipe.ToSun(),
            .Sun = recipe["sun"].Colour(0),
            .SkyLight = soft.Colour(0) * OpenAirLight,
            .GroundLight = soft.Colour(1) * OpenAirLight,
            .Zenith = sky.Colour(0),
            .Horizon = sky.Colour(1),
            .Ground = soft.Colour(1),
            .Glow = sky.Colour(2),
            .Visibility = recipe["visibility"].Number(),
            .CloudCover = veil.Number(0),
            .CloudLit = veil.Colour(1),
            .CloudShade = veil.Colour(2)};
}

Terrain& BuildTerrain(Object& parent, const LevelParts& level, int index) {
    if (!level.Lands[index]) throw std::runtime_error("its land could not be read");
    Object& object = parent.AddChild(Format("Terrain {0}", index), LevelRecipe::TerrainCorner(index));
    auto& terrain = object.Add<Terrain>();
    terrain.Data = level.Lands[index];
    terrain.Data->Grain = {Texture::Named("world/grain.png"), Vec2(GrainTileSize)};
    terrain.Data->PropAtlas = Texture::Named("world/props.png");
    // Each terrain is half of LandWidth wide and comes round again after the full width, which is
    // how the two by two block continues into itself.
    terrain.RepeatEvery = LevelRecipe::LandWidth;

    auto& detail = object.Add<TerrainDetail>();
    detail.heightmapPixelError = PixelError;
    detail.treeDistance = TreeDistance;
    detail.treeCrossFadeLength = TreeFadeLength;
    return terrain;
}

// Call this just for a recipe with "water", as the lookup throws otherwise. The sea lies at 0 and
// LandFloor at -8, so the sea bed can be up to 8 deep.
void BuildSea(LevelManager& manager, const LevelParts& level) {
    manager.SeaLevel = 0;
    const LevelRecipe::Line& sea = level.Recipe["water"];
    auto& water = manager.GetObject().AddChild("Sea").Add<Water>();
    water.Deep = sea.Colour(0);
    water.Shallow = sea.Colour(1);
    water.WaveSize = sea.Number(2);
    water.Shore = level.Shore;
    water.ShoreSize = LevelRecipe::LandWidth;
}

void BuildClouds(Object& parent, const LevelParts& level) {
    const LevelRecipe::Line& clouds = level.Recipe["clouds"];
    // The seed is the level's number, so a level has the same clouds at each visit. An added or
    // removed draw shifts the clouds that follow it.
    Rng rng(level.Number);
    for (int i = 0; i < clouds.Number(0); ++i) {
        // The root spreads the clouds evenly over the disc; without it they would crowd at the
        // centre. A draw of 0.25 gives half the radius, 1300, and the disc inside that has a
        // quarter of the area and gets a quarter of the clouds.
        Vec3 place = AngleAxis(rng.Real(0, 360), WorldUp) * WorldForward * (CloudFieldRadius * std::sqrt(rng.Real()));
        place.y = rng.Real(clouds.Number(1), clouds.Number(2));
        auto& cloud = parent.AddChild("Cloud", place).Add<Billboard>();
        cloud.Shape = ParticleShape::Cloud;
        cloud.Variant = i;
        // Size grows with height, so that high clouds do not look tiny from below: one at 400
        // measures 400 to 800.
        cloud.Size = place.y * rng.Real(1, 2);
        cloud.Tint = Color(Vec3(clouds.Colour(3)), rng.Real(0.75f, 0.95f));
        cloud.Additive = 0;
    }
}

void BuildLevel(const LevelParts& level) {
    Object& root = Object::Create("Level");
    root.Add<Environment>(AtmosphereOf(level.Recipe));
    auto& manager = root.Add<LevelManager>();
    manager.LevelNo = level.Number;
    manager.MinAltitude = level.Recipe["start"].Number();
    manager.BackgroundMusicClip = Format("music_level_{0}", level.Number);
    for (int i = 0; i < LevelRecipe::TerrainCount; ++i) {
        manager.MainTerrains.push_back(BuildTerrain(root, level, i));
        // Runs parallel to MainTerrains, so both lists must be filled in the same order.
        manager.WearsDownload.push_back(level.Downloaded[i]);
    }
    if (level.Recipe.Has("water")) BuildSea(manager, level);
    BuildClouds(root.AddChild("Clouds"), level);
    root.AddChild("Icon Ad").Add<AD_IconManager>();
}

SceneRecipe RecipeOf(int number) {
    // The loading screen hides the level that is being left, and two levels' pictures need not be in memory at once.
    if (LevelManager::Me)
        for (const auto& terrain : LevelManager::Me->MainTerrains) LevelManager::SetTerrainSplatMap(*terrain, nullptr);

    // The text is read here and not in a job, because LoadShore and the build both rely on it. The
    // jobs and the build share ownership of the parts, which live until the last of them is gone.
    const auto level = std::make_shared<LevelParts>(
        LevelParts{number, LevelRecipe(Assets::Read(Format("levels/level{0}.txt", number)))});
    SceneRecipe scene{[level] { BuildLevel(*level); }};
    // The index is captured by value; by reference, the jobs would look at a loop variable that no
    // longer exists.
    for (int i = 0; i < LevelRecipe::TerrainCount; ++i) scene.Jobs.push_back([level, i] { LoadLand(*level, i); });
    scene.Jobs.push_back([level] { LoadShore(*level); });
    return scene;
}

}  // namespace

// Scene names count from 1, as do the level files. Reading waits until the scene's recipe is asked
// for.
void RegisterLevels() {
    for (int number = 1; number <= LevelCount; ++number)
        Scenes::Register(Format("Level {0}", number), [number] { return RecipeOf(number); });
}
