#include "platform/widgets/Painter.h"

void Painter::Mirror(float x) { ToScreen *= Compose({2 * x, 0, 0}, NoRotation, {-1, 1, 1}); }

void Painter::Quad(const AtlasRegion& region, const Rect& box, Color color, const Rect& fraction) {
    if (box.Empty()) return;
    const auto corner = [&](float x, float y) {
        return Overlay::Vertex{Project(box.At({x, y})), region.Uv.At(fraction.At({x, y})), {}};
    };
    const Overlay::Vertex a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
    Emit(region, color, {a, b, c, a, c, d});
}

void Painter::Triangle(const AtlasRegion& region, const Rect& box, Color color, Vec2 a, Vec2 b, Vec2 c) {
    const auto corner = [&](Vec2 at) { return Overlay::Vertex{Project(box.At(at)), region.Uv.At(at), {}}; };
    Emit(region, color, {corner(a), corner(b), corner(c)});
}

void Painter::Emit(const AtlasRegion& region, Color color, std::initializer_list<Overlay::Vertex> vertices) {
    Rect bounds{vertices.begin()->Position, vertices.begin()->Position};
    for (const auto& vertex : vertices) bounds = bounds.Union({vertex.Position, vertex.Position});
    if (!region.Picture || bounds.Intersection(Clip).Empty()) return;

    color = glm::clamp(color * Inherited, 0.0f, 1.0f);
    const glm::u8vec4 tint(Vec4(Vec3(color) * color.a, Additive ? 0 : color.a) * 255.0f + 0.5f);
    auto& batches = Target->Batches;
    if (batches.empty() || batches.back().Picture != region.Picture || batches.back().Clip != Clip)
        batches.push_back({region.Picture, Clip, static_cast<int>(Target->Vertices.size()), 0});
    batches.back().Count += static_cast<int>(vertices.size());
    for (const auto& vertex : vertices) Target->Vertices.push_back({vertex.Position, vertex.Uv, tint});
}
