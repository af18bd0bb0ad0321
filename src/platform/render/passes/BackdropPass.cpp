#include "platform/render/passes/BackdropPass.h"

#include <GLES3/gl3.h>

#include <limits>

#include "platform/render/Environment.h"
#include "platform/render/Water.h"

namespace {

constexpr int Sectors = 40, DiscRings = 18, DomeRings = 20;
constexpr float BandDepth = 0.12f;  ///< of a right angle: where the sky's colour has given way to the plain haze

/// Rings around the y axis through the points (radius, height) that `profile` gives for 0 to 1. Sky and haze are
/// worked out at these vertices, so the rings crowd where they change fast.
template <class Profile>
MeshData Lathe(int rings, Profile profile) {
    MeshData mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        const Vec2 point = profile(static_cast<float>(ring) / static_cast<float>(rings));
        for (int sector = 0; sector <= Sectors; ++sector) {
            const float angle = 2 * Pi * static_cast<float>(sector % Sectors) / Sectors;
            const uint32_t last =
                mesh.AddVertex({point.x * std::cos(angle), point.y, point.x * std::sin(angle)}, WorldUp);
            if (ring > 0 && sector > 0) mesh.AddQuad(last - Sectors - 2, last - Sectors - 1, last, last - 1);
        }
    }
    return mesh;
}

}  // namespace

BackdropPass::BackdropPass(Device& device)
    : device_(device),
      water_(Material::Create("water")),
      sky_(Material::Create("sky")),
      haze_(Material::Create("haze")),
      sun_(Material::Create("sun", BlendMode::Additive)) {
    disc_ = Lathe(DiscRings, [](float t) { return Vec2(t * t, 0); });
    for (const MeshData::Vertex& vertex : disc_.Vertices) drawnDisc_.Vertices.push_back({vertex.Position, {}, {}});
    const auto onSphere = [](float up) { return Vec2(std::max(0.0f, std::cos(up * Pi / 2)), std::sin(up * Pi / 2)); };
    dome_ = Mesh::Create(Lathe(DomeRings, [&](float t) { return onSphere(t * (0.25f + 0.75f * t)); }));
    // Two rings carry the band, and two more take the plain haze on down to the nadir, so that sky and haze together
    // cover every pixel and the picture need not be cleared first.
    band_ = Mesh::Create(Lathe(2, [&](float t) { return onSphere(-t * BandDepth); }));
    plainHaze_ = Mesh::Create(Lathe(2, [&](float t) { return onSphere(-BandDepth - t * (1 - BandDepth)); }));
    square_ = Mesh::Create(MeshData::Quad(Vec2(1)));
    water_->SetTexture("_Ripples", "world/ripples.png");
    sky_->SetTexture("_Clouds", "world/clouds.png");
    sky_->TwoSided = haze_->TwoSided = true;
}

void BackdropPass::DrawWater(const View& view, const LandPass& land) {
    seaBelowBand_ = false;
    for (const Water* water : Water::Running()) {
        if (!view.HasLayerOf(*water)) continue;
        const float radius = std::min(view.Far, Environment::Current().Visibility),
                    height = water->GetTransform().Position().y;
        // Every ray that leaves the eye below the band meets the disc, within its polygon and short of the far plane.
        const float above = view.Eye.y - height;
        seaBelowBand_ =
            seaBelowBand_ || (above >= 0 && above <= radius * std::cos(Pi / Sectors) * std::tan(BandDepth * Pi / 2) &&
                              above <= view.Far * std::sin(BandDepth * Pi / 2));
        water_->SetColor("_Deep", water->Deep).SetColor("_Shallow", water->Shore ? water->Shallow : water->Deep);
        water_->SetColor("_Layout", {height, radius, 1 / water->WaveSize, 1 / water->ShoreSize});
        water_->SetTexture("_Shore", water->Shore);
        device_.Use(*water_);
        // The disc's quads that lie wholly under land are left out: the depth test would hide them, but only once
        // they had been shaded, when the picture is multisampled.
        drawnDisc_.Indices.clear();
        const Vec2 eye(view.Eye.x, view.Eye.z);
        for (size_t quad = 0; quad < disc_.Indices.size(); quad += 6) {
            Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            float reach = 0;
            for (size_t corner = quad; corner < quad + 6; ++corner) {
                const Vec3 place = disc_.Vertices[disc_.Indices[corner]].Position * radius;
                area = area.Union({eye + Vec2(place.x, place.z), eye + Vec2(place.x, place.z)});
                reach = std::max(reach, Length(Vec2(place.x, place.z)));
            }
            if (!land.Hides(area, height, reach))
                drawnDisc_.Indices.insert(drawnDisc_.Indices.end(), disc_.Indices.begin() + quad,
                                          disc_.Indices.begin() + quad + 6);
        }
        device_.Draw(drawnDisc_);
    }
    water_->SetTexture("_Shore", TexturePtr());
}

void BackdropPass::DrawUpperSky() {
    device_.Use(*sky_);
    glDepthMask(GL_FALSE);
    device_.Draw(*dome_);
    device_.Use(*sun_);
    device_.Draw(*square_);
}

void BackdropPass::DrawLowerSky() {
    device_.Use(*haze_);
    device_.Draw(*band_);
    // With multisampling what the depth test hides is shaded all the same, so the haze that the sea would hide is not
    // drawn at all.
    if (!seaBelowBand_) device_.Draw(*plainHaze_);
}
