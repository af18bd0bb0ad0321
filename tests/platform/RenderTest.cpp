/*
 * Checks the renderer and what feeds it: camera projection, sky, sea and land, trails, particles,
 * meshes, images, the worker thread and the cutting of terrain. Some tests draw into an offscreen
 * Display and inspect the captured pixels; the others compare data with a simpler calculation of
 * the same thing. Screen::Quality and Graphics::Available are static, so the tests that change
 * them put them back at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <thread>

#include "platform/Display.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Trail.h"
#include "platform/render/Water.h"
#include "platform/render/Worker.h"
#include "platform/render/passes/TerrainMesh.h"
#include "support/Frames.h"

namespace {

std::vector<Speck> SpecksOf(const ParticleSystem& system) {
    std::vector<Speck> specks;
    system.Collect(specks);
    return specks;
}

TEST(Camera, ProjectsToScreenPointsAndDepth) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    // At 90 degrees, half the height of 720 spans a slope of 1. A point 10 ahead, 10 to the right
    // and 5 up therefore lands 360 to the right of the centre and 180 above it.
    camera.FieldOfView = 90;
    camera.GetTransform().SetPosition({5, 0, 0});
    camera.GetTransform().SetLocalEuler({0, 90, 0});
    // Facing +x, the right hand points along -z.
    EXPECT_LT(Distance(camera.WorldToScreen({15, 5, -10}), {640 + 360, 360 + 180, 10}), 0.01f);
    // A point behind the eye keeps its negative depth, by which a caller can tell it from one
    // ahead.
    EXPECT_NEAR(camera.WorldToScreen({2, 0, 0}).z, -3, 1e-4f);
    // The point at the eye itself has depth 0, which must not end in a division by zero.
    EXPECT_TRUE(std::isfinite(camera.WorldToScreen({5, 0, 0}).x));
    // A shifted lens moves the picture up without turning the view, so the depth stays.
    camera.LensShift = 0.1f;
    // The shift is a share of the picture's height: 0.1 of 720 is 72.
    EXPECT_LT(Distance(camera.WorldToScreen({15, 5, -10}), {640 + 360, 360 + 180 + 72, 10}), 0.01f);
}

/// Draws a frame of a colour that the world never has, and then the world: any pixel that keeps the colour was not
/// drawn by the world's sky, haze, sea or land.
struct Stains {
    Display Screen{{.Size = {320, 240}, .Offscreen = true}};
    Camera& Stain = Object::Create("Stain").Add<Camera>();
    Camera& Sky = Object::Create("Sky").Add<Camera>();

    Stains() {
        Stain.Clear = Camera::ClearMode::Colour;
        Stain.Background = Color(1, 0, 1, 1);
    }

    // Gives the number of pixels that still have the stain's colour after the world was drawn from
    // this eye; 0 means that no gap was left.
    int Left(Vec3 eye, Vec3 euler) {
        // One camera is switched off before the other is switched on, so that each draw shows one
        // of them alone.
        Sky.SetActive(false), Stain.SetActive(true);
        Screen.Draw();
        Stain.SetActive(false), Sky.SetActive(true);
        Sky.GetTransform().SetPosition(eye);
        Sky.GetTransform().SetLocalEuler(euler);
        Screen.Draw();
        const Image picture = Screen.GetRenderer().Capture();
        int stained = 0;
        // Four bytes make a pixel. The limits allow for small deviations from pure magenta.
        for (size_t i = 0; i < picture.Pixels.size(); i += 4)
            stained += picture.Pixels[i] > 240 && picture.Pixels[i + 1] < 15 && picture.Pixels[i + 2] > 240;
        return stained;
    }
};

TEST(Renderer, SkyAndHazePaintEveryPixelThatNothingElseDoes) {
    Stains stains;
    for (const Vec3 euler : {Vec3(90, 0, 0), Vec3(-90, 0, 0), Vec3(0), Vec3(-4, 30, 25), Vec3(50, 200, -70)})
        EXPECT_EQ(stains.Left(Vec3(0), euler), 0) << "looking at " << euler.x << ", " << euler.y << ", " << euler.z;
}

TEST(Renderer, TheSeaLeftOutUnderLandLeavesNoHole) {
    Stains stains;
    // Rough land from 6 to 10 units high with a lake in one corner, under a sea 3 units high. Its copies lie side by
    // side and meet without a step, as a level's do.
    auto& land = Object::Create("Land").Add<Terrain>();
    *land.Data = {.Size = {64, 10, 64}, .Cells = 32};
    // A height of 65535 stands for the full 10 units. The lake's values stay below 10000, about
    // 1.5 units and so under the sea; the others start at 39321, which is 6 units.
    Rng rng;
    std::vector<uint16_t> field;
    for (int i = 0; i < 32 * 32; ++i)
        field.push_back(static_cast<uint16_t>(i % 32 + i / 32 < 12 ? rng.Next() % 10000 : 39321 + rng.Next() % 26214));
    // There is one more corner than cells each way, and the last row and column repeat the first,
    // which is why the copies meet without a step.
    for (int z = 0; z <= 32; ++z)
        for (int x = 0; x <= 32; ++x) land.Data->Heights.push_back(field[z % 32 * 32 + x % 32]);
    // Equal to the land's width, so the copies neither overlap nor leave gaps.
    land.RepeatEvery = 64;
    Object::Create("Sea").Add<Water>().GetTransform().SetPosition({0, 3, 0});
    const struct {
        Vec3 Eye, Euler;
    } views[] = {
        {{20, 40, 20}, {90, 0, 0}},    // from high above, straight down
        {{10, 14, 30}, {25, 60, 0}},   // low over it, looking down ahead
        {{30, 11, 5}, {2, 200, 10}},   // skimming it, toward the horizon
        {{32, 4.5f, 32}, {90, 0, 0}},  // from inside it, where its faces are turned away
        {{0, 900, 0}, {30, 45, 0}},    // so high that the sea ends short of the haze's band
    };
    // Both ends of the quality range are drawn, since a gap may show at one of them only.
    for (const int quality : {0, 2}) {
        Screen::Quality = quality;
        for (const auto& view : views)
            EXPECT_EQ(stains.Left(view.Eye, view.Euler), 0)
                << "at quality " << quality << " from " << view.Eye.x << ", " << view.Eye.y << ", " << view.Eye.z;
    }
    Screen::Quality = 1;
}

TEST(Renderer, ATallWindowShowsTheLandscapePictureAcrossItsWidthBetweenBlackBars) {
    for (const int quality : {0, 2}) {
        Screen::Quality = quality;
        Display display({.Size = {360, 640}, .Offscreen = true});
        auto& camera = Object::Create("Camera").Add<Camera>();
        camera.Clear = Camera::ClearMode::Colour;
        camera.Background = Color(0, 1, 0, 1);
        display.Draw();
        const Image picture = display.GetRenderer().Capture();
        // Column 180 is the middle of the window, and green is the second byte of a pixel.
        const auto greenAt = [&](int row) { return static_cast<int>(picture.At(180, row)[1]); };
        // The picture is 360 by 270, from row 185 to row 455 counted from the top.
        for (const int row : {10, 180, 460, 630}) EXPECT_LT(greenAt(row), 10) << "row " << row << " at " << quality;
        for (const int row : {190, 320, 450}) EXPECT_GT(greenAt(row), 245) << "row " << row << " at " << quality;
        // The next round adds its own camera, so this one has to be gone by then, which takes a
        // frame.
        camera.GetObject().Destroy();
        RunFrames();
    }
    Screen::Quality = 1;
}

TEST(Trail, FadesWhereItPassesTheCameraWideOnTheScreen) {
    Display display({.Size = {320, 240}, .Offscreen = true});
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.Clear = Camera::ClearMode::Colour;
    // A white trail flown away from just behind the camera, a little below its eye.
    auto& trail = Object::Create("Trail").Add<Trail>();
    trail.Width = 2;
    // Long enough that no part of the trail dies of age. With the same colour over its whole life,
    // anything dim must come from the fade near the camera.
    trail.Lifetime = 100;
    trail.ColorOverLife = Gradient{{0, White}, {1, White}};
    // A frame runs at each position, so the trail is laid along the way and not in one jump.
    for (float z = -1; z <= 40; ++z) trail.GetTransform().SetPosition({0, -1, z}), RunFrames();
    display.Draw();

    const Image picture = display.GetRenderer().Capture();
    const auto brightness = [&](float depth) {
        const Vec3 point = camera.WorldToScreen({0, -1, depth});
        // WorldToScreen counts rendered pixels from the bottom, while the captured picture has the
        // device's size and counts rows from the top. Hence the scaling and the flip.
        const Vec2 scale = Vec2(Screen::DeviceSize()) / Screen::Size();
        const int x = static_cast<int>(point.x * scale.x), y = picture.Height - 1 - static_cast<int>(point.y * scale.y);
        return static_cast<int>(picture.At(x, y)[1]);
    };
    // Three units away it is most of the screen's height across; twenty away, a tenth.
    EXPECT_LT(brightness(3), 40);
    EXPECT_GT(brightness(20), 150);
}

TEST(MeshFile, ComesBackWholeOrNotAtAll) {
    const MeshData ball = MeshData::Sphere(2, 4, Rgb(0x102030));
    const std::string bytes = EncodeMeshFile({{"ball", ball}, {"card", MeshData::Quad({1, 1})}});
    const MeshData read = DecodeMeshFile(bytes).at("ball");
    EXPECT_EQ(read.Indices, ball.Indices);
    EXPECT_EQ(read.Vertices.at(12).Position, ball.Vertices[12].Position);
    EXPECT_EQ(read.Vertices[12].Tint, ball.Vertices[12].Tint);
    // Normals may lose a little in the file; positions, colours and indices may not.
    EXPECT_LT(Distance(read.Vertices[12].Normal, ball.Vertices[12].Normal), 1e-3f);
    EXPECT_ANY_THROW(DecodeMeshFile(bytes.substr(0, bytes.size() - 1)));
    // This one has its full length but a spoilt end, so comparing sizes would not be enough to
    // refuse it.
    EXPECT_ANY_THROW(DecodeMeshFile(bytes.substr(0, bytes.size() - 2) + "\xFF\xFF"));
}

TEST(CompactImage, KeepsColoursDownTheMipmapsAndRefusesBrokenFiles) {
    // All bytes are 255 and green is then cleared, which makes the whole image magenta. The odd
    // size forces uneven halving: 21 by 6, 10 by 3, 5 by 1, 2 by 1 and 1 by 1, five levels in all.
    Image image(21, 6, 255);
    for (size_t i = 0; i < image.Pixels.size(); i += 4) image.Pixels[i + 1] = 0;
    const std::string jpeg = image.EncodeJpeg(100);
    const CompactImage compact = CompactImage::DecodeJpeg(jpeg).value();
    ASSERT_EQ(compact.Levels.size(), 5u);
    // Magenta in 16 bits, with red and blue full at five bits each and the six bits of green at
    // zero. A pixel mixed in from outside the image would change it.
    EXPECT_EQ(compact.Levels.back().Pixels, std::vector<uint16_t>{0xF81F});
    // Nothing at all, a picture in another format, and a JPEG without its last 12 bytes.
    for (const std::string& broken : {std::string(), image.EncodePng(), jpeg.substr(0, jpeg.size() - 12)})
        EXPECT_FALSE(CompactImage::DecodeJpeg(broken));
}

TEST(MeshRenderer, OwnsItsMaterialOnce) {
    const MaterialPtr shared = Material::Create("lit");
    auto& renderer = Object::Create("Model").Add<MeshRenderer>(nullptr, shared);
    const MaterialPtr own = renderer.OwnMaterial();
    EXPECT_NE(own, shared);
    // A second call must hand out the same copy; a fresh one would lose what was changed on the
    // first.
    EXPECT_EQ(renderer.OwnMaterial(), own);
}

// Specks are drawn no larger than their pictures reach, so a picture that grows past its reach would be cut off.
TEST(Speck, EveryPictureOfTheAtlasLiesWithinItsReach) {
    const Image atlas = Image::Load("world/particles.png");
    const int width = atlas.Width / Speck::AtlasColumns, height = atlas.Height / Speck::AtlasRows;
    for (int frame = 0; frame < Speck::FrameOf(ParticleShape::Cloud, 0); ++frame) {
        if (frame == static_cast<int>(ParticleShape::Ribbon)) continue;
        float farthest = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int column = frame % Speck::AtlasColumns, row = frame / Speck::AtlasColumns;
                // Pixels this faint are left out of the measure, so they may lie beyond the reach.
                if (atlas.At(column * width + x, row * height + y)[3] <= Speck::FaintestKept) continue;
                // Takes the pixel's centre, scales it to run from -1 to 1 across the picture and
                // folds it into one quarter. In a picture 64 wide, column 0 becomes 0.984.
                const Vec2 point = glm::abs((Vec2(x, y) + 0.5f) / Vec2(width, height) * 2.0f - 1.0f);
                // Measures along both axes and along the diagonal, so the outline is an
                // eight-sided one. The corner (1, 1) counts as 1.414, because the slanted side
                // cuts it off.
                farthest = std::max({farthest, point.x, point.y, (point.x + point.y) / 1.4142f});
            }
        }
        EXPECT_LE(farthest, Speck::Reach(frame)) << "frame " << frame;
        // The reach may not be much too large either, or specks would be drawn with a needless
        // empty border.
        EXPECT_GT(farthest, Speck::Reach(frame) - 0.05f) << "frame " << frame << " reaches less far";
    }
}

TEST(ParticleSystem, LaysAnEvenTrailOnlyWhenSomethingDraws) {
    auto& smoke = Object::Create("Smoke").Add<ParticleSystem>();
    smoke.RateOverDistance = 2;
    const auto fly = [&] {
        for (int frame = 0; frame < 10; ++frame) smoke.GetTransform().Move({3, 0, 0}), RunFrames();
    };
    // Without graphics the same flight leaves no specks, and the flight after it must not make up
    // for the distance.
    fly();
    EXPECT_TRUE(SpecksOf(smoke).empty());

    Graphics::Available = true;
    fly();
    const std::vector<Speck> specks = SpecksOf(smoke);
    // Ten moves of 3 units at 2 specks a unit would be 60; one of the moves does not count, which
    // leaves 9 times 6.
    ASSERT_EQ(specks.size(), 54u);
    for (size_t i = 1; i < specks.size(); ++i)
        EXPECT_NEAR(specks[i].Position.x - specks[i - 1].Position.x, 0.5f, 1e-3f);
    // Long enough for the last speck to die while the emitter stands still.
    RunSeconds(1.1);
    EXPECT_TRUE(SpecksOf(smoke).empty());
    Graphics::Available = false;
}

TEST(ParticleSystem, ABurstFliesAsDragAndGravitySay) {
    Graphics::Available = true;
    auto& sparks = Object::Create("Sparks").Add<ParticleSystem>();
    sparks.Bursts = {{0, 3}};
    // With a cone of 0 all three specks fly the same way, so one calculated path serves for them.
    sparks.Lifetime = 5, sparks.Speed = 10, sparks.ConeAngle = 0, sparks.Drag = 2, sparks.Gravity = {0, -4, 0};
    // The burst comes with the first frame, which leaves 60 frames, one second, of flight.
    RunFrames(61);

    Vec3 position(0), velocity(0, 0, 10);
    // Follows the same second in 10,000 tiny steps, in which drag takes off twice the velocity per
    // second and gravity is added.
    for (int step = 0; step < 10000; ++step)
        velocity += (sparks.Gravity - 2.0f * velocity) * 1e-4f, position += velocity * 1e-4f;
    ASSERT_EQ(SpecksOf(sparks).size(), 3u);
    EXPECT_LT(Distance(SpecksOf(sparks)[0].Position, position), 0.01f);
    Graphics::Available = false;
}

TEST(Worker, RunsJobsInOrderPassesOnFailuresAndFinishesBeforeItStops) {
    // These are declared outside the block because the jobs write to the list until the worker's
    // destructor has finished.
    std::vector<int> done;
    std::future<void> failed, last;
    {
        Worker worker;
        std::promise<void> open;
        // The first job holds the thread, so that the rest are queued when the worker is told to stop.
        worker.Run([gate = open.get_future().share()] { gate.wait(); });
        // The exception must end up in this job's future, and the jobs behind it must still run.
        failed = worker.Run([&] { done.push_back(1), throw std::runtime_error("no land"); });
        for (int job = 2; job <= 4; ++job) last = worker.Run([&done, job] { done.push_back(job); });
        // Has to come before the block ends: the destructor waits for the queue, and the first job
        // would hold it up for ever.
        open.set_value();
    }
    EXPECT_THROW(failed.get(), std::runtime_error);
    last.get();
    EXPECT_EQ(done, (std::vector{1, 2, 3, 4}));
}

/// Rough land, 64 units wide, seen whole from high above one corner.
struct TerrainCutting : testing::Test {
    Terrain& Land = Object::Create("Land").Add<Terrain>();
    Camera& Eye = Object::Create("Eye").Add<Camera>();

    TerrainCutting() {
        *Land.Data = {.Size = {64, 10, 64}, .Cells = 32};
        Rng rng;
        // 32 cells each way have 33 corners each way.
        for (int i = 0; i < 33 * 33; ++i) Land.Data->Heights.push_back(static_cast<uint16_t>(rng.Next()));
        // Off the centre, so that the parts of the land lie at different distances and the two
        // halves differ.
        Eye.GetTransform().SetPosition({3, 300, 5});
        Eye.GetTransform().SetLocalEuler({90, 0, 0});
    }

    // The sharpness alone varies between the tests; the other values are fixed, so that cuts can
    // be compared.
    static TerrainMesh::Request Asking(float sharpness) { return {Vec3(0), sharpness, 1, 999, 0}; }

    /// Puts the close triangles after the distant ones, so that a visit sees them all.
    static TerrainMesh::Result& Joined(TerrainMesh::Result& cut) {
        // Changes the result in place, so a cut may be joined only once; a second time would add
        // its close triangles again.
        cut.Distant.insert(cut.Distant.end(), cut.Close.begin(), cut.Close.end());
        return cut;
    }

    /// Both halves, one after the other.
    TerrainMesh::Result Cut(float sharpness) {
        // A sea at -1 lies below all of the land, so nothing is left out of the mesh.
        const TerrainMesh mesh(Land.Data, -1);
        TerrainMesh::Result result;
        for (const auto half : {TerrainMesh::Half::Nearer, TerrainMesh::Half::Farther})
            mesh.Build(View(Eye), Asking(sharpness), half, result);
        return Joined(result);
    }

    /// Calls `visit` with the corners of each triangle that is not a skirt.
    template <class Visit>
    static void ForEachFace(const TerrainMesh::Result& cut, Visit visit) {
        for (size_t i = 0; i < cut.Distant.size(); i += 3) {
            const auto corner = [&](int k) { return cut.Vertices[cut.Distant[i + k]].Position; };
            // The faces of the ground have a normal that points up; the skirts do not.
            if (Cross(corner(1) - corner(0), corner(2) - corner(0)).y > 0) visit(corner(0), corner(1), corner(2));
        }
    }
};

TEST_F(TerrainCutting, TheGroundThatIsDrawnIsTheGroundThatIsSampled) {
    int faces = 0;
    // So sharp that no squares are merged, which gives two triangles for each of the 32 by 32
    // cells.
    ForEachFace(Cut(1e6f), [&](Vec3 a, Vec3 b, Vec3 c) {
        // The weights add up to 1 and are all above 0, so the point lies inside the triangle and
        // off its edges. If sampling split a cell along the other diagonal, the heights would
        // differ here.
        const Vec3 inside = a * 0.2f + b * 0.3f + c * 0.5f;
        EXPECT_NEAR(Land.SampleHeight(inside), inside.y, 1e-3f);
        ++faces;
    });
    EXPECT_EQ(faces, 32 * 32 * 2);
}

TEST_F(TerrainCutting, HalvesCutAtOnceOnTwoThreadsMakeTheSameLand) {
    // The order of the triangles does not matter, but their number does: a multiset also notices a
    // triangle that was built twice.
    const auto faces = [](const TerrainMesh::Result& cut) {
        std::multiset<std::array<float, 9>> found;
        ForEachFace(cut, [&](Vec3 a, Vec3 b, Vec3 c) { found.insert({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z}); });
        return found;
    };
    const TerrainMesh mesh(Land.Data, -1);
    const View view(Eye);
    // Repeated, since threads that disturb each other need not do so the first time.
    for (int round = 0; round < 20; ++round) {
        TerrainMesh::Result halves[2];
        // The mesh and the view are shared and const, while each thread writes to a result of its
        // own.
        std::thread other([&] { mesh.Build(view, Asking(4), TerrainMesh::Half::Farther, halves[1]); });
        mesh.Build(view, Asking(4), TerrainMesh::Half::Nearer, halves[0]);
        other.join();
        auto together = faces(Joined(halves[0]));
        together.merge(faces(Joined(halves[1])));
        ASSERT_EQ(together, faces(Cut(4)));
    }
}

TEST_F(TerrainCutting, EachSquareIsNoHigherThanTheLandCutInItAndKnowsWhereTheSeaShows) {
    // Coarse land, much of it under the sea: its triangles reach across many squares, and many are left out.
    const TerrainMesh mesh(Land.Data, 5);
    TerrainMesh::Result cut;
    for (const auto half : {TerrainMesh::Half::Nearer, TerrainMesh::Half::Farther})
        mesh.Build(View(Eye), Asking(4), half, cut);
    std::vector<std::array<Vec3, 3>> faces;
    ForEachFace(Joined(cut), [&](Vec3 a, Vec3 b, Vec3 c) { faces.push_back({a, b, c}); });
    ASSERT_GT(faces.size(), 50u);

    // Finds the drawn height under a point by trying every triangle from above; no value means
    // that the land was left out there.
    const auto heightAt = [&](Vec2 point) -> std::optional<float> {
        for (const auto& [a, b, c] : faces) {
            const auto across = [](Vec3 from, Vec3 to, Vec2 at) {
                return (to.x - from.x) * (at.y - from.z) - (to.z - from.z) * (at.x - from.x);
            };
            // The weights are areas relative to the whole, so the winding cancels out. For corners
            // at (0, 0), (2, 0) and (0, 2) the whole is 4, and the point (0.5, 0.5) gets 0.5, 0.25
            // and 0.25.
            const float whole = across(a, b, {c.x, c.z}), u = across(b, c, point) / whole,
                        v = across(c, a, point) / whole, w = across(a, b, point) / whole;
            // The small tolerance keeps points on a shared edge from falling between both
            // triangles.
            if (std::min({u, v, w}) >= -1e-5f) return a.y * u + b.y * v + c.y * w;
        }
        return std::nullopt;
    };
    int drawn = 0, sunken = 0;
    // The step does not fit the cells of 2 units, so the samples fall on ever different places
    // within them.
    for (float z = 0.05f; z < 64; z += 0.37f) {
        for (float x = 0.05f; x < 64; x += 0.37f) {
            // Scales the position to the grid of squares and cuts off the fraction; the rows
            // follow z.
            const glm::ivec2 square(Vec2(x, z) / 64.0f * float{TerrainMesh::CoverSide});
            const float lowest = cut.Lowest[square.y * TerrainMesh::CoverSide + square.x];
            if (const auto height = heightAt({x, z})) {
                ++drawn;
                ASSERT_LE(lowest, *height) << "at " << x << ", " << z;
            } else {
                ++sunken;
                // A square may hold both land and open sea. Both checks can hold there only if its
                // lowest value is minus infinity.
                ASSERT_FALSE(std::isfinite(lowest)) << "the sea shows at " << x << ", " << z;
            }
        }
    }
    // Guards against a cut that is all land or all sea, in which one of the checks above would
    // never run.
    EXPECT_GT(drawn, 1000);
    EXPECT_GT(sunken, 100);
}

TEST_F(TerrainCutting, CoarserLandHasNoCracks) {
    // Inside the rim, every edge must be met by the same edge running the other way.
    std::map<std::array<float, 6>, int> edges;
    int faces = 0;
    ForEachFace(Cut(4), [&](Vec3 a, Vec3 b, Vec3 c) {
        for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
            const Vec3 middle = (from + to) / 2.0f;
            // An edge on the rim has no neighbour to meet it; its middle lies exactly on 0 or 64.
            if (std::min(middle.x, middle.z) == 0 || std::max(middle.x, middle.z) == 64) continue;
            // A face with the edge from a to b adds 1 to it and takes 1 from b to a; its neighbour
            // does the reverse, and both end at 0. Heights are part of the key, so edges that meet
            // in plan but not in height remain.
            ++edges[{from.x, from.y, from.z, to.x, to.y, to.z}];
            --edges[{to.x, to.y, to.z, from.x, from.y, from.z}];
        }
        ++faces;
    });
    EXPECT_GT(faces, 100);
    // The full land has 2048 faces. Fewer than half of that shows that squares were merged,
    // without which there would be no seams between coarse and fine to test.
    EXPECT_LT(faces, 32 * 32);
    // Counts the edges that did not cancel out.
    EXPECT_EQ(std::erase_if(edges, [](const auto& edge) { return edge.second != 0; }), 0u);
}

}  // namespace
