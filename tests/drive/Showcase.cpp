// A scene that shows what the platform can draw, without the game.

#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/render/Billboard.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Terrain.h"
#include "platform/render/Trail.h"
#include "platform/render/Water.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Tween.h"

namespace {

const Color Slate = Rgb(0x16202C, 0.85f), Well = Rgb(0x070B10), Amber = Rgb(0xE09A20), Cyan = Rgb(0x30B8D8);

// Heights and picture share one grid of 129 by 129 samples, since a row of 128 cells has 129
// edges; the heights go in row by row.
void BuildIsland(Object& scene) {
    constexpr int Cells = 128;
    TerrainData& data = *scene.AddChild("Island", {-200, -12, 60}).Add<Terrain>().Data;
    data.Size = {400, 70, 400};
    data.Cells = Cells;
    Image picture(Cells + 1, Cells + 1);
    for (int row = 0; row <= Cells; ++row) {
        for (int column = 0; column <= Cells; ++column) {
            const Vec2 at = Vec2(column, row) / float{Cells} * 2.0f - 1.0f;
            // The cone is 1 in the middle and 0 from distance 1 outwards, corners included. The
            // ripple factor stays between 0.6 and 1, so the product never leaves 0 to 1 and fits
            // 16 bits: the middle gives 0.8, stored as 52428.
            const float height = Clamp01(1 - Length(at)) * (0.8f + 0.2f * std::sin(at.x * 11) * std::cos(at.y * 8));
            data.Heights.push_back(static_cast<uint16_t>(height * 65535));
            const Gradient cover{
                {0.19f, Rgb(0xD0C090)}, {0.25f, Rgb(0x508038)}, {0.5f, Rgb(0x406030)}, {0.7f, Rgb(0x807060)}};
            const glm::u8vec4 color = ToBytes(cover(height));
            std::copy_n(&color.r, 4, picture.At(column, row));
        }
    }
    data.Layers = {{std::make_shared<Texture>(picture, Texture::Options{}), Vec2(400)}};
    data.Grain = {Texture::Named("world/grain.png"), Vec2(60)};
    scene.AddChild("Sea").Add<Water>();
}

void BuildModels(Object& scene) {
    MeshData shape = MeshData::Sphere(3, 24, Rgb(0xC03020));
    // The box joins the sphere's own mesh, so one renderer and one material serve both.
    shape.Append(MeshData::Box({9, 0.6f, 3}, Rgb(0xB0B8C0)), Compose(Vec3(0), FromEuler({-20, 25, 15}), Vec3(1)));
    const MaterialPtr paint = Material::Create("lit");
    paint->SetFloat("_Gloss", 0.8f);
    Object& model = scene.AddChild("Model", {3, 20, 24});
    model.Add<MeshRenderer>(Mesh::Create(shape), paint);

    Transform& moon = model.AddChild("Moon").GetTransform();
    moon.GetObject().Add<Trail>().Width = 0.5f;
    // The right side runs first: the billboard gets the tint, and the light takes it from there.
    moon.GetObject().Add<Light>().Tint = moon.GetObject().Add<Billboard>().Tint = Cyan;
    model.Add<Tween>(
        1.5f, Curve::Linear({{0, 0}, {1, 360}}),
        [&moon](float angle) {
            // Read from the right: a point 6 units out turns about y, then its circle is tilted by
            // 20 degrees. At 0 and 360 the moon is in the same place, so the end of a turn meets
            // its start.
            moon.SetLocalPosition(FromEuler({20, 0, 0}) * FromEuler({0, angle, 0}) * Vec3(6, 0, 0));
        },
        true);

    auto& fire = scene.AddChild("Fire", {24, 10, 44}).Add<ParticleSystem>();
    fire.Shape = ParticleShape::Fire;
    fire.Rate = 25, fire.Lifetime = 3, fire.Size = {3, 5}, fire.Speed = {3, 6};
    fire.Direction = WorldUp, fire.ConeAngle = 20;
    fire.SizeOverLife = Curve::Linear({{0, 0.6f}, {1, 2}});
    fire.ColorOverLife = {
        {0, Rgb(0xFFD890)}, {0.25f, Rgb(0xE06018)}, {0.45f, Rgb(0x303030, 0.7f)}, {1, Rgb(0x505050, 0)}};
    // The additive share is gone at 0.35 of a particle's life, before the colour reaches dark grey
    // at 0.45, so the smoke does not glow.
    fire.Additive = Curve::Linear({{0, 0.7f}, {0.35f, 0}});
}

// Without a type it makes a plain Sprite. A caller that sets the size later, as the panel does
// through Pin, passes {} for both vectors.
template <class T = Sprite>
T& AddBlock(Object& parent, const std::string& name, Vec2 position, Vec2 size, Color tint) {
    T& block = AddWidget<T>(parent, name);
    block.SpriteName = Atlas::Solid;
    block.Tint = tint;
    block.Place(position, size);
    return block;
}

Label& AddText(Component& parent, const std::string& name, const std::string& text, float y = 0) {
    Label& label = AddWidget<Label>(parent, name);
    label.Text = text;
    label.Place({0, y}, {300, 40});
    return label;
}

void BuildWidgets() {
    Sprite& panel = AddBlock(Object::Create("Canvas").Add<Canvas>().GetObject(), "Panel", {}, {}, Slate);
    panel.Pin(Spot::Left, {20, 0}, {360, 660});
    Object& parent = panel.GetObject();
    Label& echo = AddText(panel, "Echo", "Clear skies, pilot", 295);
    AddText(panel, "Persian", "آسمان صاف است، خلبان", 250);
    AddText(panel, "Chinese", "天空晴朗，飞行员", 205);

    auto& button = AddBlock<Button>(parent, "Button", {0, 135}, {300, 64}, Amber);
    AddText(button, "Caption", "Press").FontName = "bold";
    button.Clicked += [&echo] { echo.Text = "Pressed"; };

    auto& bar = AddBlock<ProgressBar>(parent, "Bar", {0, 10}, {300, 16}, Well);
    bar.Foreground = AddBlock(bar.GetObject(), "Fill", {}, {300, 16}, Cyan);
    auto& slider = AddBlock<Slider>(parent, "Slider", {0, 60}, {300, 24}, Well);
    slider.Thumb = AddBlock(slider.GetObject(), "Thumb", {}, {16, 40}, Amber);
    // bar, slider and echo are references to widgets, so the handler may outlive this function; a
    // local value captured the same way would dangle.
    slider.Changed += [&] {
        bar.SetValue(slider.Value());
        echo.Text = Format("{0:F1}", slider.Value());
    };

    auto& field = AddBlock<TextInput>(parent, "Field", {0, -45}, {300, 52}, Well);
    field.Display = AddText(field, "Value", "");
    field.Hint = AddText(field, "Hint", "Type here");

    auto& list = AddWidget<ScrollView>(parent, "List");
    list.Place({-12, -200}, {276, 210});
    // Rows of 50 every 56 leave gaps of 6. The ten take 9 * 56 + 50 = 554 in height, more than the
    // 210 of the view, so there is something to scroll.
    for (int row = 0; row < 10; ++row)
        AddText(AddBlock<Button>(list.Content(), Format("Row{0}", row), Vec2(0, -56 * row), {276, 50}, Well), "Caption",
                Format("Row {0}", row));
    // 276 for the list, 12 for this bar and 12 between them make up the 300 that the widgets above
    // take.
    auto& scrollBar = AddBlock<ScrollBar>(parent, "ScrollBar", {144, -200}, {12, 210}, Well);
    scrollBar.View = list;
    scrollBar.Thumb = AddBlock(scrollBar.GetObject(), "Thumb", {}, {}, Cyan);
}

void BuildShowcase() {
    Object& scene = Object::Create("Showcase");
    scene.AddChild("Camera", {0, 22, 0}).Add<Camera>();
    BuildIsland(scene);
    BuildModels(scene);
    BuildWidgets();
}

const Verb showcaseVerb("showcase: starts the platform's test scene in place of the game",
                        [](const Args&) { Driver::LaunchInstead([] { World::Build(BuildShowcase); }); });

const Verb qualityVerb("quality LEVEL [LINES]: 0 to 2, and a limit to the rendered height", [](const Args& args) {
    Screen::Quality = args.Int(0);
    // Without LINES the limit passed is 0; a fraction is cut off, so 720.5 becomes 720.
    Screen::LimitHeight(static_cast<int>(args.Number(1, 0)));
});

const Verb tintVerb("tint RED GREEN BLUE: gives the first camera a colour post pass", [](const Args& args) {
    // The camera and `material` share one object, so the colour set next reaches the pass. at(0)
    // throws when no camera runs, and that fails the script.
    const MaterialPtr material = Camera::Running().at(0)->PostMaterial = Material::Create("tint");
    material->SetColor("_Color", {args.Number(0), args.Number(1), args.Number(2), 1});
});

}  // namespace
