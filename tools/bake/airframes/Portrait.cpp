/*
 * Draws a model in software: it fits the shown surfaces into the frame, rasterises them against a
 * depth buffer, and lights each covered pixel from the texture, the blended normal and a shadow
 * map. The drawing is done at three times the size and averaged down, which smooths the outline
 * and gives it partial alpha. The sheet lays four such portraits over a plain ground.
 */
#include "Portrait.h"

#include "Shadow.h"

namespace {

constexpr int Oversampling = 3;
constexpr float Fill = 0.96f;

// Gloss sharpens the highlight, whose exponent runs from 12 at no gloss to 102 at full gloss, and
// its square limits how far the sky's reflection replaces the paint. Surfaces seen edge-on reflect
// most. The directions must be unit vectors.
Vec3 Lit(Vec4 paint, Vec3 normal, Vec3 toEye, Vec3 toSun, bool sunlit) {
    const float gloss = paint.a, sun = sunlit ? std::max(Dot(normal, toSun), 0.0f) : 0;
    const Vec3 ambient = Lerp(Vec3(0.7f, 0.7f, 0.72f), Vec3(0.68f, 0.72f, 0.8f), normal.y * 0.5f + 0.5f);
    const Vec3 sky = Lerp(Vec3(0.2f, 0.2f, 0.22f), Vec3(0.7f, 0.82f, 1), glm::reflect(-toEye, normal).y * 2 + 0.6f);
    const float fresnel = 0.15f + 0.85f * std::pow(1 - Clamp01(Dot(normal, toEye)), 3.0f);
    const float highlight = std::pow(Clamp01(Dot(normal, glm::normalize(toSun + toEye))), 12 + 90 * gloss * gloss);
    const Vec3 matte = Vec3(paint) * (ambient + Vec3(0.66f, 0.62f, 0.54f) * sun);
    const float lift = 0.04f;  // keeps dark paint clear of the dark panels that it is shown on
    return Lerp(matte + lift, sky, fresnel * gloss * gloss) + (sunlit ? highlight * gloss * 0.6f : 0);
}

}  // namespace

Picture DrawPortrait(const Model& model, const Picture& texture, Vec3 toEye, glm::ivec2 size, bool gearDown) {
    const glm::mat3 axes = ViewAxes(toEye);
    // The sun is placed relative to the eye, to its upper left and on its side of the model, so
    // the side in view is lit whatever the direction.
    const Shadow shadow(model, axes * Vec3(-0.35f, 0.6f, 0.45f) + WorldUp * 0.3f, 1024, gearDown);
    std::vector<const Surface*> shown;
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const Surface& surface : model.Full) {
        if (surface.Source->Indoors || (surface.Source->Piece == "gear" && !gearDown)) continue;
        shown.push_back(&surface);
        // A vector times the axes is its dot product with each of them: right, up and depth.
        for (const Vertex& vertex : surface.Vertices)
            bounds = bounds.Union({vertex.Position * axes, vertex.Position * axes});
    }

    Picture large(size.x * Oversampling, size.y * Oversampling);
    const Vec2 frame(large.Width, large.Height), fit = frame / bounds.Size();
    // The smaller ratio fits the whole model without stretching it, and the minus sign is there
    // because rows count downwards.
    const Vec2 scale = Vec2(1, -1) * Fill * std::min(fit.x, fit.y);
    std::vector<float> nearest(large.Pixels.size(), -1e9f);
    for (const Surface* surface : shown) {
        for (const Triangle& triangle : surface->Triangles) {
            const auto positions = surface->Corners(triangle, &Vertex::Position);
            std::array<Vec2, 3> corners;
            for (int i = 0; i < 3; ++i)
                corners[i] = (Vec2(positions[i] * axes) - bounds.Center()) * scale + frame / 2.0f;
            Rasterise(corners, large.Width, large.Height, [&](int x, int y, Vec3 weights) {
                const Vec3 position = Blend(positions, weights);
                float& depth = nearest[y * large.Width + x];
                // Depth grows toward the eye, so a smaller value is hidden by what is already
                // drawn.
                if (Dot(position, axes[2]) < depth) return;
                depth = Dot(position, axes[2]);
                const Vec3 normal = glm::normalize(Blend(surface->Corners(triangle, &Vertex::Normal), weights) + 1e-6f);
                const Vec4 paint = texture.Sample(Blend(surface->Corners(triangle, &Vertex::Texel), weights));
                large.At(x, y) = {Lit(paint, normal, axes[2], shadow.ToLight(), shadow.Reaches(position, normal)), 1};
            });
        }
    }
    Picture portrait = large.Shrunk(Oversampling);
    // Clear pixels are zero in colour as well, so averaging darkens the outline. Where one sample
    // of nine is covered, the colour is c / 9 and alpha 1 / 9, and dividing gives c back.
    for (Vec4& pixel : portrait.Pixels)
        if (pixel.a > 0) pixel = {Vec3(pixel) / pixel.a, pixel.a};
    return portrait;
}

Picture DrawSheet(const Model& model, const Picture& texture) {
    const glm::ivec2 cell(800, 450);
    const Vec3 views[] = {{-0.8f, 0.36f, -0.8f}, {0.25f, 0.36f, 1}, {-1, 0, 0}, {0, 1, 0}};
    Picture sheet(cell.x * 2, cell.y * 2, Rgb(0x39434f));
    for (int i = 0; i < 4; ++i) {
        // Views 0 and 2, the left column, have the gear down.
        const Picture view = DrawPortrait(model, texture, views[i], cell, i % 2 == 0);
        for (int y = 0; y < cell.y; ++y) {
            for (int x = 0; x < cell.x; ++x) {
                Vec4& pixel = sheet.At(i % 2 * cell.x + x, i / 2 * cell.y + y);
                pixel = Lerp(pixel, Vec4(Vec3(view.At(x, y)), 1), view.At(x, y).a);
            }
        }
    }
    return sheet;
}
