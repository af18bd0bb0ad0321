#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "game/level/LevelManager.h"
#include "platform/core/Scenes.h"
#include "platform/core/Text.h"
#include "scenes/levels/Levels.h"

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
        EXPECT_EQ(highest == 0, number == OpenSea);
        if (number == OpenSea) continue;
        for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(0)})
            EXPECT_GT(level.OnDryGround(corner * level.TerrainSize).y, level.SeaLevel.value_or(-1));
    }
}

}  // namespace
