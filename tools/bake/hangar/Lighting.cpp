#include "bake/hangar/Lighting.h"

#include <algorithm>

namespace {

constexpr int ShadowRays = 8, SkyRays = 32;
constexpr float SurfaceGap = 0.03f;
constexpr float CornerReach = 1.6f;  ///< how near an obstacle must be to darken the ambient light
constexpr float FaintestLight = 0.002f;
constexpr float DisplayGamma = 2.2f;

/// The n-th of `count` directions spread evenly over a sphere.
Vec3 Spread(int n, int count) {
    constexpr float GoldenAngle = 2.39996f;
    const float y = 1 - 2 * (static_cast<float>(n) + 0.5f) / static_cast<float>(count), radius = std::sqrt(1 - y * y);
    return {radius * std::cos(GoldenAngle * static_cast<float>(n)), y,
            radius * std::sin(GoldenAngle * static_cast<float>(n))};
}

/// The obstacles as seen from one point.
class Outlook {
public:
    Outlook(const Room& room, Vec3 point) {
        for (const Mat4& obstacle : room.Obstacles) {
            const Vec3 start = obstacle * Vec4(point, 1);
            // A vertex buried in an obstacle would smear black over the visible part of its face.
            if (glm::any(glm::greaterThan(glm::abs(start), Vec3(1)))) views_.emplace_back(glm::mat3(obstacle), start);
        }
    }

    bool IsClear(Vec3 ray) const {
        return std::ranges::none_of(views_, [&](const auto& view) {
            const Vec3 pace = 1.0f / (view.first * ray), a = (-1.0f - view.second) * pace,
                       b = (1.0f - view.second) * pace;
            const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
            return std::max({enter.x, enter.y, enter.z, 0.0f}) < std::min({leave.x, leave.y, leave.z, 1.0f});
        });
    }

private:
    std::vector<std::pair<glm::mat3, Vec3>> views_;
};

Vec3 LightAt(const Room& room, Vec3 point, Vec3 normal) {
    const Outlook outlook(room, point);
    float open = 0;
    for (int n = 0; n < SkyRays; ++n)
        open += outlook.IsClear(Normalized(normal * 1.05f + Spread(n, SkyRays)) * CornerReach);
    Vec3 light = room.Ambient * (open / SkyRays) * (0.8f + 0.2f * normal.y);

    for (const Room::Lamp& lamp : room.Lamps) {
        const Vec3 ray = lamp.Position - point, direction = Normalized(ray);
        const float beam = std::pow(std::max(-Dot(direction, lamp.Direction), 1e-4f), lamp.Focus);
        const Vec3 full = lamp.Light * (beam * std::max(Dot(normal, direction), 0.0f) / (SqrLength(ray) + 1));
        if (Length(full) < FaintestLight) continue;
        for (int n = 0; n < ShadowRays; ++n)
            if (outlook.IsClear(ray + Spread(n, ShadowRays) * lamp.Radius)) light += full / float{ShadowRays};
    }
    return light;
}

}  // namespace

void BakeLight(Room& room) {
    for (auto& [name, mesh] : room.Lit) {
        for (MeshData::Vertex& vertex : mesh.Vertices) {
            const Vec3 light = LightAt(room, vertex.Position + vertex.Normal * SurfaceGap, vertex.Normal);
            vertex.Tint = ToBytes({Vec3(vertex.Tint) / 255.0f * glm::pow(light, Vec3(1 / DisplayGamma)) / 2.0f, 1});
        }
    }
}
