#include <iostream>

#include "Painter.h"
#include "Portrait.h"

namespace {

/// The game multiplies colours by alpha as it loads them, so gloss keeps to the upper half, where that can be undone.
void SavePaint(Picture texture, const std::string& file) {
    for (Vec4& texel : texture.Pixels) texel.a = 0.5f + 0.5f * texel.a;
    texture.Save(file);
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 3 && count != 5) {
        std::cerr << "usage: bake-airframe DESCRIPTION OUTPUT_STEM [--portrait FILE | --burnt FILE | --sheet FILE]\n";
        return 2;
    }
    try {
        const std::string stem = arguments[2], extra = count == 5 ? arguments[3] : "";
        const Airframe airframe(Statement::ReadAll(arguments[1]));
        const Model model(airframe);
        const Picture texture = PaintTexture(model);
        model.SaveRig(stem + ".rig");
        model.SaveMeshes(stem + ".mesh");
        SavePaint(texture, stem + ".png");
        if (extra == "--burnt") SavePaint(Burnt(model, texture), arguments[4]);
        if (extra == "--portrait") SavePaint(texture.Shrunk(2), stem + "Light.png");
        if (extra == "--portrait") DrawPortrait(model, texture, {-1, 0.42f, -0.62f}, {512, 256}).Save(arguments[4]);
        if (extra == "--sheet") DrawSheet(model, texture).Save(arguments[4]);
    } catch (const std::exception& error) {
        std::cerr << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
