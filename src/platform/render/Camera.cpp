#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/Screen.h"

namespace {

constexpr float MinFieldOfView = 1, MaxFieldOfView = 179;
/// Keeps a point beside the camera at a finite place on the screen.
constexpr float MinDepth = 1e-4f;

}  // namespace

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ProjectionMatrix() * (ViewMatrix() * Vec4(point, 1));
    const float depth = std::abs(clip.w) < MinDepth ? MinDepth : clip.w;
    return {(Vec2(clip) / depth * 0.5f + 0.5f) * Screen::Size(), clip.w};
}

Mat4 Camera::ViewMatrix() const {
    const Quat inverse = glm::conjugate(GetTransform().DrawnRotation());
    return Compose(inverse * -GetTransform().DrawnPosition(), inverse, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 size = Screen::Size();
    Mat4 projection = glm::perspectiveLH_NO(Clamp(FieldOfView, MinFieldOfView, MaxFieldOfView) * DegToRad,
                                            size.x / size.y, Near, Far);
    // Clip space spans two units of height, and its w is the depth.
    projection[2][1] += 2 * LensShift;
    return projection;
}
