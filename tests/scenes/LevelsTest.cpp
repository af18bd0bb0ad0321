/*
 * Loads levels by number and measures their ground, then checks which picture the terrain wears
 * when files for it already lie on disk. Both tests register the levels first and read
 * LevelManager::Me only after a scene is loaded, since that is where the loaded level is found.
 */
#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TerrainPictures.h"
#include "platform/core/Scenes.h"
#include "platform/core/Text.h"
#include "platform/render/Graphics.h"
#include "platform/render/Terrain.h"
#include "platform/services/Files.h"
#include "scenes/levels/Levels.h"
#include "support/Frames.h"

namespace {

constexpr int OpenSea = 6;

TEST(Levels, LeaveRoomToFly) {
    RegisterLevels();
    GameManager::GameMode = GameMODE::Strike;
    for (int number = 1; number <= LevelCount; ++number) {
        SCOPED_TRACE(number);
        Scenes::LoadNow(Format("Level {0}", number));
        const LevelManager& level = *LevelManager::Me;
        float lowest = 999, highest = 0, highestAtStarts = 0;
        int samples = 0, high = 0;
        // Samples a square grid in steps of 5. With a TerrainSize of 500 that is 201 points a
        // side, 40401 samples, of which fewer than 2020 may lie within 40 of the ceiling.
        for (float z = -level.TerrainSize; z <= level.TerrainSize; z += 5) {
            for (float x = -level.TerrainSize; x <= level.TerrainSize; x += 5, ++samples) {
                const float ground = level.TerrainY({x, 0, z});
                lowest = std::min(lowest, ground), highest = std::max(highest, ground);
                high += ground > level.MaxAltitude - 40;
                if (Length(Vec2(x, z)) < 450) highestAtStarts = std::max(highestAtStarts, ground);
            }
        }
        EXPECT_GE(lowest, -0.01f) << "nothing stands or flies under water";
        EXPECT_LT(highest, level.MaxAltitude - 8);
        EXPECT_LT(high, samples / 20);
        EXPECT_LT(highestAtStarts, level.MinAltitude - 20) << "teams start up to 10 below that height, and fly inward";
        EXPECT_LE(level.MinAltitude + 10, level.MaxAltitude);
        // The exact comparison works because `highest` starts at 0 and changes only when some
        // ground rises above it.
        EXPECT_EQ(highest == 0, number == OpenSea);
        if (number == OpenSea) continue;
        for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(0)})
            EXPECT_GT(level.OnDryGround(corner * level.TerrainSize).y, level.SeaLevel.value_or(-1));
    }
}

TEST(Levels, WearADownloadedPictureFromTheStartAndDecodeItOnce) {
    RegisterLevels();
    // Pictures are only decoded for a graphics device; none is made, since nothing here is drawn.
    Graphics::Available = true;
    // Both files are one byte over SizeLimit, so only their content tells them apart. The first is
    // a real JPEG with padding behind it and must be worn by terrain 1; the second is no picture
    // at all, so terrain 2 must keep its own.
    std::string downloaded = Image(24, 16, 99).EncodeJpeg();
    downloaded.resize(TerrainPictures::SizeLimit + 1);
    Files::Write(TerrainPictures::FileName(2, 1), downloaded);
    Files::Write(TerrainPictures::FileName(2, 2), std::string(TerrainPictures::SizeLimit + 1, 'x'));
    ASSERT_TRUE(Files::Flush());

    Scenes::LoadNow("Level 2");
    const auto pictureOf = [](int terrain) { return LevelManager::Me->MainTerrains[terrain]->Data->Layers[0].Picture; };
    const TexturePtr worn = pictureOf(1);
    ASSERT_TRUE(worn) << "the ground is never bare";
    EXPECT_EQ(worn->Width(), 24);
    RunFrames(3);
    // Compares the texture pointers, not the pixels: a second decoding would give an equal picture
    // in another object.
    EXPECT_EQ(pictureOf(1), worn) << "nothing decoded it a second time to lay it over again";
    for (const int own : {0, 2, 3}) {
        ASSERT_TRUE(pictureOf(own)) << own;
        EXPECT_GT(pictureOf(own)->Width(), 24) << "terrain " << own << " keeps the level's own picture";
    }
    Graphics::Available = false;
}

}  // namespace
