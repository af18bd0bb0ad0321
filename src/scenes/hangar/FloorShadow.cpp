/*
 * Draws a soft shadow once, at start, by looking straight down on the meshes. Their triangles are
 * marked in a square grid, the grid is blurred, and the result becomes the alpha of a texture on a
 * flat quad just above the floor. Meshes that move afterwards do not change it.
 */
#include "scenes/hangar/FloorShadow.h"

#include "game/Layers.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr int Side = 128;
constexpr float Extent = 13;  ///< the width of the floor that the picture covers
constexpr float Darkness = 0.72f;
constexpr int BlurPasses = 7;

using Coverage = std::vector<float>;

// Cells are set to 1 and not added to, so overlapping triangles cast no darker shadow. Clamping to
// 0 and 127 keeps the index inside the grid, and a triangle wholly outside marks nothing.
void FillTriangle(Coverage& coverage, Vec2 a, Vec2 b, Vec2 c) {
    const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil(glm::min(a, glm::min(b, c)))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), Side - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const auto leftOf = [p = Vec2(x, y)](Vec2 from, Vec2 to) {
                return (to.x - from.x) * (p.y - from.y) > (to.y - from.y) * (p.x - from.x);
            };
            // A point is inside when it lies on the same side of all three edges, whichever way
            // the triangle winds. For (0,0), (4,0), (0,4) the point (1,1) gives three times true,
            // but (3,3) fails at the second edge.
            if (leftOf(a, b) == leftOf(b, c) && leftOf(b, c) == leftOf(c, a)) coverage[y * Side + x] = 1;
        }
    }
}

void Blur(Coverage& coverage, int stride) {
    // Averages are read from a copy, or cells already blurred would smear into the next ones.
    const Coverage sharp = coverage;
    for (int i = stride; i < Side * Side - stride; ++i)
        coverage[i] = (sharp[i - stride] + sharp[i] + sharp[i + stride]) / 3;
}

}  // namespace

void FloorShadow::OnStart() {
    if (!Graphics::Available) return;
    Coverage coverage(Side * Side);
    for (const MeshRenderer* renderer : GetObject().GetAllInTree<MeshRenderer>()) {
        if (!renderer->IsRunning()) continue;
        const MeshData& mesh = renderer->Shape->Data();
        const Mat4 toWorld = renderer->GetTransform().WorldMatrix();
        const auto corner = [&](size_t i) {
            const Vec4 point = toWorld * Vec4(mesh.Vertices[mesh.Indices[i]].Position, 1);
            // World x = 0 falls at 63.5, midway between the two middle cells, and x = 6.5 at
            // 127.5, the outer edge.
            return (Vec2(point.x, -point.z) / Extent + 0.5f) * float{Side} - 0.5f;
        };
        for (size_t i = 0; i < mesh.Indices.size(); i += 3)
            FillTriangle(coverage, corner(i), corner(i + 1), corner(i + 2));
    }
    // Passes alternate between rows and columns, seven of each.
    for (int pass = 0; pass < 2 * BlurPasses; ++pass) Blur(coverage, pass % 2 ? Side : 1);

    Image picture(Side, Side);
    for (size_t i = 0; i < coverage.size(); ++i)
        picture.Pixels[4 * i + 3] = static_cast<uint8_t>(255 * Darkness * coverage[i]);
    const MaterialPtr shade = Material::Create("unlit", BlendMode::Alpha);
    shade->SetTexture("_MainTex", std::make_shared<Texture>(std::move(picture), Texture::Options{}));

    // Added after the meshes are gathered, so the shadow casts none itself.
    Object& shadow = GetObject().AddChild("Shadow");
    shadow.Layer = Layers::Floor;
    shadow.GetTransform().SetPosition({0, 0.01f, 0});
    shadow.GetTransform().SetRotation(FromEuler({90, 0, 0}));
    shadow.Add<MeshRenderer>(Mesh::Create(MeshData::Quad(Vec2(Extent))), shade);
}
