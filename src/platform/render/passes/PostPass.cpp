/*
 * Reworks a finished picture by drawing rectangles over it with a shader. Since a framebuffer
 * can't be sampled while it is drawn to, the needed part is first copied into `copy_`. Rectangles
 * gather in `stream_` until `DrawRectangles` sends them in one call and empties it.
 */
#include "platform/render/passes/PostPass.h"

#include <GLES3/gl3.h>

#include "platform/core/Screen.h"

namespace {

/// How far, in pixels, smoothing reads from the pixel that it writes.
constexpr float SmoothingReach = 4;

// Rounds outward to whole pixels: with a margin of 1, a span from 10.3 to 20.2 becomes 9 to 22.
Rect Grown(Rect area, float margin) {
    return Rect{glm::floor(area.Min - margin), glm::ceil(area.Max + margin)}.Intersection({Vec2(0), Screen::Size()});
}

}  // namespace

void PostPass::Apply(Material material, unsigned framebuffer) {
    const Rect screen{Vec2(0), Screen::Size()};
    const bool reads = device_.ShaderOf(material).Takes("_MainTex");
    if (reads) CopyPicture(framebuffer, screen);
    // A shader that reads the picture replaces it; any other tints what is there, which saves the
    // copy.
    material.Blend = reads ? BlendMode::Opaque : BlendMode::Multiply;
    AddRectangle(screen);
    DrawRectangles(std::move(material));
}

void PostPass::SmoothEdges(const std::vector<Rect>& areas, unsigned framebuffer) {
    // The parts of one model overlap, and are smoothed as one.
    std::vector<Rect> merged;
    for (Rect area : areas) {
        if (area.Empty()) continue;
        area = Grown(area, 1);
        // `area` grows as it absorbs, so it may now meet rectangles already passed over; passes
        // repeat until one removes nothing, which leaves `merged` free of overlaps.
        const auto absorb = [&area](const Rect& other) {
            if (area.Intersection(other).Empty()) return false;
            area = area.Union(other);
            return true;
        };
        while (std::erase_if(merged, absorb) > 0) continue;
        merged.push_back(area);
    }
    if (merged.empty()) return;

    // One copy of the box around them all is cheaper than a copy of each: every copy sets the device up anew.
    Rect all = merged.front();
    for (const Rect& area : merged) all = all.Union(area), AddRectangle(area);
    // The margin keeps reads just outside a rectangle from finding stale pixels in the copy.
    CopyPicture(framebuffer, Grown(all, SmoothingReach));
    Material material;
    material.Shader = "smooth_edges";
    material.SetColor("_Pixel", Vec4(1.0f / Screen::Size(), 0, 0));
    DrawRectangles(std::move(material));
}

void PostPass::CopyPicture(unsigned framebuffer, Rect area) {
    const glm::ivec2 low(area.Min), high(area.Max);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds both targets again, or the next draw would land in the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void PostPass::AddRectangle(Rect area) {
    const uint32_t first = stream_.Count();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 uv = area.At(corner) / Screen::Size();
        stream_.Vertices.push_back({Vec3(uv * 2.0f - 1.0f, 0), uv, glm::u8vec4(255)});
    }
    stream_.AddFan(first, 4);
}

void PostPass::DrawRectangles(Material material) {
    material.DepthTest = false;
    if (device_.Use(material).SelectUnitOf("_MainTex")) copy_.BindTexture();
    glActiveTexture(GL_TEXTURE0);
    device_.Draw(stream_);
    stream_.Clear();
}
