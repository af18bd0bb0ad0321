#include "scenes/models/CockpitModel.h"

#include "game/Layers.h"
#include "platform/render/MeshRenderer.h"

namespace {

/// Enough for a 21:9 view at its widest field of view and its furthest sway.
const Vec2 PlaneSize(1.92f, 0.88f);
constexpr float PlaneDistance = 0.76f;
constexpr int FirstWithScreens = 4, FirstWithPanorama = 16;

/// The older types have dials, whatever their place in the hangar.
bool HasDials(int fighter) { return fighter < FirstWithScreens || fighter == 10 || fighter == 13 || fighter == 15; }

}  // namespace

CockpitModel BuildCockpitModel(Object& camera) {
    CockpitModel model{&camera.AddChild("Cockpit", {0, 0, PlaneDistance}), Material::Create("unlit", BlendMode::Alpha)};
    model.Picture->DepthTest = false;
    model.Plane->Layer = Layers::Cockpit;
    model.Plane->Add<MeshRenderer>(Mesh::Create(MeshData::Quad(PlaneSize)), model.Picture);
    return model;
}

TexturePtr CockpitTexture(int fighter) {
    if (HasDials(fighter)) return Texture::Named("pictures/CockpitDials.png");
    return Texture::Named(fighter < FirstWithPanorama ? "pictures/CockpitScreens.png" : "pictures/CockpitPanorama.png");
}
