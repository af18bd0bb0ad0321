#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FocusGroup.h"
#include "platform/widgets/Painter.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Shortcut.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextInput.h"
#include "support/Frames.h"

namespace {

class Widgets : public testing::Test {
protected:
    Widgets() { Screen::SetDeviceSize({1280, 720}); }

    Button& AddButton(Object& parent, const std::string& name, Vec2 position) {
        auto& button = AddWidget<Button>(parent, name);
        button.Place(position, {100, 100});
        button.Pressed += [this, name](bool down) { trace_ += name + (down ? "+ " : "- "); };
        button.Clicked += [this, name] { trace_ += name + "! "; };
        return button;
    }

    static void Drag(Vec2 from, Vec2 to) {
        InputFeed::FingerDown(0, Canvas::ToScreen({from, 0}));
        InputFeed::FingerMove(0, Canvas::ToScreen({to, 0}));
        InputFeed::FingerUp(0);
        RunFrames(3);
    }

    static void Tap(Vec2 at) { Drag(at, at); }
    std::string TakeTrace() { return std::exchange(trace_, ""); }

    Object& root_ = Object::Create("Canvas").Add<Canvas>().GetObject();
    std::string trace_;
};

}  // namespace

TEST_F(Widgets, AnchorsFollowTheShapeOfTheScreen) {
    Widget& corner = AddWidget(AddWidget(root_, "Frame").Fill(10), "Corner").Pin(Spot::TopRight, {-10, -10}, {100, 50});
    Screen::SetDeviceSize({640, 480});
    EXPECT_EQ(corner.ScreenRect(), (Rect{{580, 445}, {630, 470}}));
    Screen::SetDeviceSize({3360, 1440});
    Screen::LimitHeight(720);
    EXPECT_EQ(corner.ScreenRect(), (Rect{{1560, 650}, {1660, 700}}));
    Screen::LimitHeight(0);
    // A tall window keeps the layout landscape, across its width.
    Screen::SetDeviceSize({720, 1280});
    EXPECT_EQ(Canvas::Area().Size(), Vec2(1280, 960));
    EXPECT_EQ(corner.ScreenRect(), (Rect{{652.5f, 500.625f}, {708.75f, 528.75f}}));
    Screen::SetDeviceSize({1280, 720});
}

TEST_F(Widgets, FingersAndKeysReachOnlyWhatIsUncovered) {
    Button& fire = AddButton(root_, "fire", {0, 0});
    fire.GetObject().Add<Shortcut>(Key::Space, PadButton::A);
    Widget& cover = AddWidget(root_, "Cover").Fill();
    cover.Touchable = true;
    const auto tapBoth = [&] {
        Tap({0, 0});
        InputFeed::Set(Key::Space, true);
        InputFeed::Set(Key::Space, false);
        RunFrames(2);
        return TakeTrace();
    };
    EXPECT_EQ(tapBoth(), "");
    cover.Alpha = 0;
    EXPECT_EQ(tapBoth(), "fire+ fire- fire! fire+ fire- fire! ");
    Drag({0, 0}, {200, 0});
    EXPECT_EQ(TakeTrace(), "fire+ fire- ");
    fire.Interactive = false;
    EXPECT_EQ(tapBoth(), "");
}

TEST_F(Widgets, TwoFingersHoldTwoButtonsAndAHiddenOneIsLetGo) {
    AddButton(root_, "a", {-200, 0});
    Button& b = AddButton(root_, "b", {200, 0});
    InputFeed::FingerDown(1, Canvas::ToScreen({-200, 0, 0}));
    InputFeed::FingerDown(2, Canvas::ToScreen({200, 0, 0}));
    RunFrames(2);
    b.SetActive(false);
    RunFrames();
    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a+ b+ b- a- a! ");
}

TEST_F(Widgets, AListScrollsInsteadOfClickingAndClipsItsRows) {
    auto& list = AddWidget<ScrollView>(root_, "List");
    list.Place({0, 0}, {100, 200});
    for (int row = 0; row < 4; ++row) AddButton(list.Content(), std::to_string(row), {0, -100 * row});
    RunFrames();
    Tap({0, -150});
    EXPECT_EQ(TakeTrace(), "");
    Drag({0, -50}, {0, 300});
    Tap({0, -50});
    EXPECT_EQ(TakeTrace(), "1+ 1- 3+ 3- 3! ");
    EXPECT_EQ(std::tuple(list.Value(), list.VisibleFraction()), std::tuple(1.0f, 0.5f));
}

TEST_F(Widgets, ArrowsWalkTheButtonsOnTheScreenAndEnterPressesTheOneReached) {
    Widget& group = AddWidget(root_, "Group").Fill();
    auto& focus = group.GetObject().Add<FocusGroup>();
    for (const auto& [name, at] : {std::pair("c", Vec2(-150, -150)), {"a", {-150, 150}}, {"b", {150, 150}}})
        AddButton(group.GetObject(), name, at);
    AddButton(root_, "done", {400, 0}).GetObject().Add<Shortcut>(Key::Enter, PadButton::A);
    const auto press = [&](std::initializer_list<Key> keys) {
        for (Key key : keys) {
            InputFeed::Set(key, true);
            RunFrames();
            InputFeed::Set(key, false);
            RunFrames();
        }
        return TakeTrace();
    };

    EXPECT_EQ(press({Key::Enter}), "done+ done- done! ") << "nothing is outlined before an arrow is pressed";
    EXPECT_EQ(press({Key::Up, Key::Enter}), "a+ a- a! ") << "the first arrow outlines the first button of the top row";
    EXPECT_EQ(press({Key::Right, Key::Right, Key::Enter}), "b+ b- b! ");
    EXPECT_EQ(press({Key::Down, Key::Enter}), "c+ c- c! ") << "the nearest below, though not straight below";

    // Mirrored, the buttons swap sides, and the arrows still point on the screen.
    group.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(press({Key::Up, Key::Enter}), "a+ a- a! ");
    EXPECT_EQ(press({Key::Left, Key::Enter}), "b+ b- b! ");
    EXPECT_EQ(focus.Focused()->GetObject().Name, "b");

    Tap({400, 0});
    EXPECT_EQ(TakeTrace(), "done+ done- done! ");
    EXPECT_EQ(focus.Focused(), nullptr) << "a finger takes the outline away";
    Widget& cover = AddWidget(root_, "Cover").Fill();
    cover.Touchable = true;
    EXPECT_EQ(press({Key::Up, Key::Enter}), "");
}

TEST_F(Widgets, ArrowsStopAtAWideRowRatherThanPassingIt) {
    Widget& group = AddWidget(root_, "Group").Fill();
    group.GetObject().Add<FocusGroup>();
    // A row of two, a wide row beneath, and another row of two beneath that, as on the settings screen.
    AddButton(group.GetObject(), "left", {-300, 200});
    AddButton(group.GetObject(), "right", {300, 200});
    AddButton(group.GetObject(), "wide", {0, 50}).Place({0, 50}, {800, 80});
    AddButton(group.GetObject(), "below", {-200, -100});
    AddButton(group.GetObject(), "aside", {200, -100});
    std::string reached;
    for (Key key : {Key::Down, Key::Down, Key::Enter, Key::Down, Key::Up, Key::Up, Key::Enter}) {
        InputFeed::Set(key, true);
        RunFrames();
        InputFeed::Set(key, false);
        RunFrames();
    }
    EXPECT_EQ(TakeTrace(), "wide+ wide- wide! left+ left- left! ");
}

TEST_F(Widgets, AListScrollsWhileItsKeysAreHeldUnlessItIsCovered) {
    auto& list = AddWidget<ScrollView>(root_, "List");
    list.Place({0, 0}, {100, 200});
    list.BackKey = Key::Up, list.OnKey = Key::Down;
    for (int row = 0; row < 8; ++row) AddButton(list.Content(), std::to_string(row), {0, -100 * row});
    const auto hold = [](Key key) {
        InputFeed::Set(key, true);
        RunFrames(10);
        InputFeed::Set(key, false);
        RunFrames(30);
    };
    hold(Key::Down);
    EXPECT_GT(list.Value(), 0.1f);
    hold(Key::Up);
    EXPECT_LT(list.Value(), 0.001f);

    AddWidget(root_, "Cover").Fill().Touchable = true;
    hold(Key::Down);
    EXPECT_LT(list.Value(), 0.001f);
}

TEST_F(Widgets, SlidersAndFieldsTakeTheirInput) {
    auto& slider = AddWidget<Slider>(root_, "Slider");
    slider.Place({0, 100}, {200, 50});
    Drag({-90, 100}, {50, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);

    auto& field = AddWidget<TextInput>(root_, "Field");
    field.MaxLength = 3;
    InputFeed::Type("lost");
    Tap({0, 0});
    InputFeed::Type("a机\bسcd");
    RunFrames();
    EXPECT_EQ(field.Value(), "aسc");
}

TEST_F(Widgets, LabelsWrapInReadingOrderAndShrinkToFit) {
    auto& label = AddWidget<Label>(root_, "Label");
    label.Wraps = true;
    label.Place({0, 0}, {60, 200});
    const TextLayout persian = label.Arrange("سلام خلبان");
    ASSERT_EQ(persian.Lines.size(), 2u);
    EXPECT_EQ(persian.Lines[0].Characters, U"\uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(label.Arrange("起飞，战斗").Lines[1].Characters, U"飞，");

    const TextLayout shrunk = label.Arrange("Contrail");
    EXPECT_TRUE(shrunk.Fits);
    EXPECT_LT(shrunk.FontSize, label.FontSize);
    EXPECT_FALSE(label.Arrange("Supercalifragilistic").Fits);
}

TEST(Atlas, PacksASpriteOnlyAtTheDetailThatItIsDrawnAt) {
    Display display({.Size = {1280, 720}, .Offscreen = true});
    const std::string grid = "hud_radar_grid";  // 512 texels across, baked at twice its size
    const int64_t before = Atlas::PackedTexels();
    EXPECT_EQ(Atlas::SizeOf(grid), Vec2(256));
    EXPECT_EQ(Atlas::PackedTexels(), before);

    Object& canvas = Object::Create("Canvas").Add<Canvas>().GetObject();
    Sprite& radar = AddWidget<Sprite>(canvas, "Radar");
    radar.SpriteName = grid;
    radar.Place({100, 100}, {64, 64});
    display.Draw();
    // 64 pixels wide, it is drawn from its level of 128 texels, with a rim; the full 512 are never packed.
    EXPECT_EQ(Atlas::PackedTexels() - before, 130 * 130);
}

TEST(Painter, LeavesOutOnlyWhatIsClearOfASprite) {
    Display display({.Size = {320, 240}, .Offscreen = true});
    // A soft ring, off centre in a clear margin: its middle, its corners and the margin are left out.
    Image ring(96, 64);
    for (int y = 0; y < ring.Height; ++y) {
        for (int x = 0; x < ring.Width; ++x) {
            const float alpha = Clamp01(4 - std::abs(Length(Vec2(x, y) - Vec2(40, 34)) - 20) / 2);
            ring.At(x, y)[0] = static_cast<uint8_t>(250 * alpha), ring.At(x, y)[1] = static_cast<uint8_t>(90 * alpha);
            ring.At(x, y)[3] = static_cast<uint8_t>(255 * alpha);
        }
    }
    const AtlasRegion trimmed = Atlas::Add(ring);
    AtlasRegion whole = trimmed;
    whole.Content = {{0, 0}, {1, 1}};
    whole.Cells = ~uint64_t{0};
    ASSERT_NE(trimmed.Cells, whole.Cells);

    const auto draw = [&](const AtlasRegion& region, float& area) {
        Overlay drawn;
        display.GetRenderer().Draw(drawn, [&](Overlay& overlay) {
            Painter painter{.Target = &overlay, .Clip = {{0, 0}, {320, 240}}};
            painter.Quad(region, {{10, 20}, {250, 180}}, White);                                  // large: cell by cell
            painter.Quad(region, {{260, 10}, {310, 40}}, White);                                  // small: trimmed only
            painter.Quad(region, {{150, 150}, {300, 230}}, White, {{0.2f, 0.9f}, {0.9f, 0.1f}});  // a flipped part
            painter.Mirror(200);
            painter.Quad(region, {{170, 20}, {310, 140}}, Color(0.4f, 1, 1, 0.7f));
        });
        area = 0;
        for (size_t i = 0; i < drawn.Vertices.size(); i += 3) {
            const Vec2 a = drawn.Vertices[i].Position, b = drawn.Vertices[i + 1].Position,
                       c = drawn.Vertices[i + 2].Position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return display.GetRenderer().Capture();
    };
    float trimmedArea = 0, wholeArea = 0;
    const Image shown = draw(trimmed, trimmedArea), expected = draw(whole, wholeArea);
    int differing = 0;
    for (size_t i = 0; i < shown.Pixels.size(); ++i) differing += std::abs(shown.Pixels[i] - expected.Pixels[i]) > 1;
    EXPECT_EQ(differing, 0);
    EXPECT_LT(trimmedArea, 0.7f * wholeArea);
}
