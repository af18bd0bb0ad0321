/*
 * Picks the meshes that a view shows and draws them stage by stage. `Gather` comes first for each
 * view: it culls the renderers, sorts the rest and collects the lamps, and `Draw` then walks that
 * list for one stage. The list holds plain pointers, so the renderers must keep their shape and
 * surface until the last `Draw`.
 */
#include "platform/render/passes/MeshPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr int LampsPerMesh = 4;
/// The zoom of a 60 degree view, for which the distances of the levels of detail are given.
constexpr float PlainZoom = 0.866f;
/// A mesh whose radius is a smaller share of the screen's height would not fill a pixel.
constexpr float LeastVisibleRadius = 0.0005f;

/// The rectangle around a mesh on the screen; nothing for one that reaches behind the camera, such as a room.
std::optional<Rect> OutlineOf(const Mesh::Box& box, const Mat4& toClip) {
    Rect outline{Vec2(1), Vec2(-1)};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` pick the signs: 5, binary 101, gives (1, -1, 1).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        const Vec4 clip = toClip * Vec4(box.Center + box.HalfSize * side, 1);
        if (!(clip.w > 0)) return std::nullopt;
        const Vec2 point = glm::clamp(Vec2(clip) / clip.w, -1.0f, 1.0f);
        outline = outline.Union({point, point});
    }
    return Rect{(outline.Min + 1.0f) * 0.5f * Screen::Size(), (outline.Max + 1.0f) * 0.5f * Screen::Size()};
}

}  // namespace

// Adds to `outlines` without emptying it, and only for solid meshes.
void MeshPass::Gather(const View& view, std::vector<Rect>& outlines) {
    items_.clear();
    mirroredView_ = view.Mirrored;
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (!renderer->Shape || !renderer->Surface || !view.HasLayerOf(*renderer)) continue;
        const Mat4 model = renderer->GetTransform().DrawnMatrix();
        // A narrow view brings things nearer: at a zoom of 1.732 a mesh 100 away counts as 50. The
        // limits are half open, so levels that meet at 50 are not both drawn there.
        const float range = Distance(Vec3(model[3]), view.Eye) * std::min(1.0f, PlainZoom / view.Zoom);
        if (range < renderer->MinDistance || range >= renderer->MaxDistance) continue;

        const Mesh::Box& box = renderer->Shape->Bounds();
        const Vec3 center(model * Vec4(box.Center, 1));
        const Vec3 scale(Length(Vec3(model[0])), Length(Vec3(model[1])), Length(Vec3(model[2])));
        const float radius = Length(box.HalfSize * scale), depth = view.DepthOf(center);
        // The share of the screen is radius * zoom / depth; multiplied out it needs no division,
        // and a mesh centred behind the eye is not taken for tiny.
        if (!view.SeesSphere(center, radius) || radius * view.Zoom <= LeastVisibleRadius * depth) continue;

        const Material& material = *renderer->Surface;
        const Stage stage = !material.DepthTest                   ? Stage::OnTop
                            : material.Blend == BlendMode::Opaque ? Stage::Solid
                                                                  : Stage::Blended;
        // By its far side, a room comes after the things that stand in it.
        items_.push_back({renderer,
                          model,
                          center,
                          radius,
                          stage,
                          {material.Order, stage == Stage::Solid ? depth + radius : -depth}});
        if (stage != Stage::Solid) continue;
        if (const auto outline = OutlineOf(box, view.ViewProjection * model)) outlines.push_back(*outline);
    }
    // Material order decides first, then depth. Solid meshes go nearest first, so that the depth
    // test can reject what they hide; the others go farthest first, as depths 10 and 30 become -10
    // and -30.
    std::ranges::stable_sort(items_, {}, &Item::Order);

    lamps_.clear();
    for (const Light* light : Light::Running())
        if (light->Intensity > 0 && light->Range > 0)
            lamps_.push_back({light->GetTransform().DrawnPosition(), light->Range, light->Tint * light->Intensity});
}

void MeshPass::Draw(Stage stage) {
    const Material* current = nullptr;
    const Shader* shader = nullptr;
    for (const Item& item : items_) {
        if (item.When != stage) continue;
        // `current` starts null and `Gather` drops null surfaces, so the first mesh drawn always
        // sets `shader`.
        if (current != item.Renderer->Surface.get()) shader = &device_.Use(*(current = item.Renderer->Surface.get()));

        // The cofactors turn normals rightly under any scale, and need no inverse.
        const glm::mat3 linear(item.Model);
        // A negative determinant reverses the winding and the cofactors' sign. Scale (-1, 1, 1)
        // has cofactors (1, -1, -1), which the factor -1 turns into (-1, 1, 1). A mirrored view
        // reverses the winding too, so both together cancel out.
        const bool mirrored = glm::determinant(linear) < 0;
        const glm::mat3 forNormals =
            glm::mat3(Cross(linear[1], linear[2]), Cross(linear[2], linear[0]), Cross(linear[0], linear[1])) *
            (mirrored ? -1.0f : 1.0f);
        glFrontFace(mirrored != mirroredView_ ? GL_CCW : GL_CW);
        glUniformMatrix4fv(shader->ModelLocation, 1, GL_FALSE, &item.Model[0].x);
        glUniformMatrix3fv(shader->NormalMatrixLocation, 1, GL_FALSE, &forNormals[0].x);
        if (shader->LightColorsLocation >= 0) SendLamps(*shader, item);
        device_.Draw(*item.Renderer->Shape);
    }
    glFrontFace(GL_CW);
}

// Keeps the strongest lamps by replacing the weakest slot. With range 10, radius 2, distance 6 and
// a glow of length 2, the strength is (1 - 6 / 12) * 2 = 1. Slots start at 0, so a lamp out of
// reach never enters, and unused slots send black.
void MeshPass::SendLamps(const Shader& shader, const Item& item) const {
    Vec4 places[LampsPerMesh] = {}, glows[LampsPerMesh] = {};
    float strengths[LampsPerMesh] = {};
    for (const Lamp& lamp : lamps_) {
        const float strength =
            (1 - Distance(lamp.Position, item.Center) / (lamp.Range + item.Radius)) * Length(Vec3(lamp.Glow));
        const auto weakest = std::ranges::min_element(strengths) - strengths;
        if (strength <= strengths[weakest]) continue;
        strengths[weakest] = strength;
        places[weakest] = {lamp.Position, 1 / lamp.Range};
        glows[weakest] = lamp.Glow;
    }
    glUniform4fv(shader.LightPlacesLocation, LampsPerMesh, &places[0].x);
    glUniform4fv(shader.LightColorsLocation, LampsPerMesh, &glows[0].x);
}
