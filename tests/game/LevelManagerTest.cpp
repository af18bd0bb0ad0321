/*
 * Checks the ground height, the terrain detail and the way of a terrain picture from the server
 * through its stored file to the layers. The helpers build ramps whose height is easy to work out
 * by hand, and store pictures of an exact byte count, since the size decides whether a picture is
 * worn or fetched again. The download tests boot the game against a server process or a canned
 * answer, then look at the requests, the files and the terrains.
 */
#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TerrainDetail.h"
#include "game/level/TerrainPictures.h"
#include "net/ServerManager.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/render/Terrain.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"
#include "support/WholeGame.h"

namespace {

/// A slope 100 wide that rises by 40 along +x.
Terrain& AddRamp(Vec3 corner) {
    // With a single cell between its corner samples, the ramp's height is corner.y + 40 * (x -
    // corner.x) / 100, whatever z is.
    auto& terrain = Object::Create("Ramp").Add<Terrain>();
    terrain.GetTransform().SetPosition(corner);
    *terrain.Data = {.Size = {100, 40, 100}, .Cells = 1, .Heights = {0, 65535, 0, 65535}};
    // The first layer's tile size and offset must survive when a picture is put on it. The second
    // is blank, to show that it gets the same picture.
    terrain.Data->Layers = {{nullptr, {7, 8}, {1, 2}}, {}};
    return terrain;
}

LevelManager& AddLevel(int number, std::vector<Vec3> corners) {
    World::Build([&] {
        auto& level = Object::Create("Level").Add<LevelManager>();
        level.LevelNo = number;
        for (const Vec3 corner : corners) level.MainTerrains.push_back(AddRamp(corner));
    });
    // Me points to the level just built, so a test can call this twice and hold both levels.
    return *LevelManager::Me;
}

/// Stores a small picture, padded to that many bytes.
void StorePicture(const std::string& name, size_t size) {
    // The padding follows the end of the JPEG data, so the picture still decodes at 24 by 16.
    std::string bytes = Image(24, 16, 99).EncodeJpeg();
    bytes.resize(size);
    Files::Write(name, bytes);
    ASSERT_TRUE(Files::Flush());
}

TEST(LevelManager, GroundIsTheFirstTerrainUnderThePointAndOnlyDuringTheFight) {
    // The ramps meet at x = 100, where the first ends at height 30 and the second begins at 50.
    LevelManager& level = AddLevel(1, {{0, -10, 0}, {100, 50, 0}});
    GameManager::GameMode = GameMODE::Strike;
    EXPECT_FLOAT_EQ(level.TerrainY({50, 999, 20}), 10);
    EXPECT_FLOAT_EQ(level.TerrainY({100, 0, 100}), 30) << "the far edge belongs to the first";
    EXPECT_FLOAT_EQ(level.TerrainY({125, 0, 0}), 60);
    EXPECT_EQ(level.TerrainY({50, 0, 100.1f}), 0);
    EXPECT_FLOAT_EQ(level.TerrainY({0, 0, 50}), -10);

    // The sea now covers the first ramp up to x = 25, where -10 + 0.4 * x reaches 0. Dry ground is
    // thus about 20 away from x = 5, within the limit of 30.
    level.SeaLevel = 0;
    EXPECT_EQ(level.TerrainY({0, 0, 50}), 0);
    const Vec3 ashore = level.OnDryGround({5, 0, 50});
    EXPECT_GT(ashore.y, 0);
    EXPECT_LT(Distance(ashore, {5, 0, 50}), 30);
    EXPECT_EQ(level.OnDryGround({50, 77, 50}), Vec3(50, level.TerrainY({50, 0, 50}), 50));

    GameManager::GameMode = GameMODE::StrikeEnding;
    EXPECT_EQ(level.TerrainY({50, 0, 20}), 0);
}

TEST(LevelManager, TakesOnlyLargeSoundPicturesAndNoneInTheFirstLevel) {
    // Each picture left out has one reason: the first level takes none, Lv3-0 is a byte too small,
    // Lv3-1 does not decode and Lv3-3 was never stored.
    StorePicture("Lv1-0.dat", 512001);
    StorePicture("Lv3-0.dat", 512000);
    Files::Write("Lv3-1.dat", std::string(600000, 'x'));
    StorePicture("Lv3-2.dat", 512001);
    const LevelManager& first = AddLevel(1, {Vec3(0)});
    const LevelManager& third = AddLevel(3, std::vector(4, Vec3(0)));
    RunFrames(2);

    EXPECT_FALSE(first.MainTerrains[0]->Data->Layers[0].Picture);
    for (const int bare : {0, 1, 3}) EXPECT_FALSE(third.MainTerrains[bare]->Data->Layers[0].Picture) << bare;
    const auto& layers = third.MainTerrains[2]->Data->Layers;
    ASSERT_TRUE(layers[0].Picture);
    EXPECT_EQ(layers[0].Picture->Width(), 24);
    EXPECT_EQ(layers[1].Picture, layers[0].Picture);
    EXPECT_EQ(layers[0].TileSize, Vec2(7, 8));
    EXPECT_EQ(layers[0].TileOffset, Vec2(1, 2));
}

TEST(TerrainDetail, FollowsTheQualityLevel) {
    for (const auto& [quality, error] : {std::pair{0, 7}, {1, 5}, {2, 2}, {3, 0}}) {
        Screen::Quality = quality;
        Terrain& terrain = AddRamp(Vec3(0));
        terrain.GetObject().Add<TerrainDetail>().draw = quality > 0;
        RunFrames();
        EXPECT_EQ(terrain.HeightmapPixelError, error);
        EXPECT_EQ(terrain.TreeDistance, quality > 0 ? 20000 : 0);
    }
}

TEST(TerrainDownload, FetchesOneMissingPictureInARunAndTheLevelWearsIt) {
    const TempFolder serverData;
    const ServerProcess server(serverData.Path());
    ServerManager::RouteTo(server.Address());
    // At 512000 bytes Lv2-0 counts as present and is passed over. Lv2-1 is one byte short, so it
    // is the one fetched.
    StorePicture("Lv2-0.dat", 512000);
    StorePicture("Lv2-1.dat", 511999);
    BootToHangar();
    RunSeconds(1);
    ASSERT_TRUE(Files::Flush());
    EXPECT_EQ(TerrainPictures::SizeOf("Lv2-0.dat"), 512000u);
    EXPECT_GT(TerrainPictures::SizeOf("Lv2-1.dat"), 512000u);

    // A second arrival in the same run must not start another download.
    GameManager::Me->LoadHangar();
    RunSeconds(3);
    EXPECT_FALSE(Files::Exists("Lv2-2.dat"));

    Scenes::LoadNow("Level 2");
    RunFrames(2);
    const TexturePtr picture = LevelManager::Me->MainTerrains[1]->Data->Layers[0].Picture;
    ASSERT_TRUE(picture);
    // The width tells the served picture from the stored one, which was 24 wide.
    EXPECT_EQ(picture->Width(), 2048);
}

TEST(TerrainDownload, AFailureWritesNothingAndAFullSetAsksNothing) {
    BootToHangar();
    GameManager& game = *GameManager::Me;
    const std::string picture = Image(8, 8).EncodeJpeg();
    // The first answer has a sound picture under a 404, the second a body that is no picture, and
    // the third is not HTTP.
    for (const std::string& answer :
         {FakeServer::Answer(picture, 404), FakeServer::Answer("<html>"), std::string("junk")}) {
        FakeServer server([&](const auto&) { return answer; });
        Http::MapHost(ServerManager::IPAddress, server.Address());
        game.StartSequence(game.LoadTerrainTexture());
        RunFrames(5);
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].Target, "/api/contrail/files/Lv2-0.jpg?p=" + ServerManager::PortNo);
        EXPECT_FALSE(Files::Exists("Lv2-0.dat")) << answer;
        // The sequence started above is not assigned to coLoadTex, so this is the earlier handle,
        // which a failure must leave set.
        EXPECT_TRUE(game.coLoadTex);
    }

    // The full set is levels 2 to 5 with four terrains each; i = 6 gives level 3, terrain 2.
    for (int i = 0; i < 16; ++i) StorePicture(TerrainPictures::FileName(2 + i / 4, i % 4), 512000);
    game.coLoadTex = game.StartSequence(game.LoadTerrainTexture());
    RunFrames(2);
    EXPECT_FALSE(game.coLoadTex) << "the next arrival looks again";
}

TEST(TerrainDownload, EveryServedPictureIsLargeEnoughToBeKept) {
    for (int i = 0; i < 16; ++i) {
        const std::string name = Format("server/files/Lv{0}-{1}.jpg", 2 + i / 4, i % 4);
        // What counts is the size after encoding again, which can differ from that of the served
        // file.
        EXPECT_GT(Image::Load(name).EncodeJpeg().size(), TerrainPictures::SizeLimit) << name;
    }
}

}  // namespace
