/*
 * Works out once per view the matrix, axes and six bounding planes, so that each visibility test
 * needs only a few dot products.
 */
#include "platform/render/View.h"

#include "platform/render/Camera.h"

View::View(const Camera& camera, bool mirrored)
    : Near(camera.Near),
      Far(camera.Far),
      Layers(mirrored ? camera.MirroredLayers : camera.CullingMask),
      Mirrored(mirrored) {
    const Mat4 projection = camera.ProjectionMatrix();
    const Quat rotation = camera.GetTransform().DrawnRotation();
    ViewProjection = projection * camera.ViewMatrix();
    Eye = camera.GetTransform().DrawnPosition();
    Right = rotation * WorldRight, Up = rotation * WorldUp, Forward = rotation * WorldForward;
    Zoom = projection[1][1] / 2;
    if (mirrored) {
        // Negating the y column mirrors world points at height 0 before they are projected, so the
        // planes taken from the matrix below cull unmirrored positions.
        ViewProjection[1] *= -1;
        for (Vec3* vector : {&Eye, &Right, &Up, &Forward}) vector->y *= -1;
    }

    const Mat4 rows = glm::transpose(ViewProjection);
    for (int i = 0; i < 6; ++i) {
        // Even i bounds a clip coordinate by -w, odd i by w: i = 3 keeps y <= w.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        planes_[i] = plane / Length(Vec3(plane));
    }
}

bool View::HasLayerOf(const Component& component) const { return Layers >> component.GetObject().Layer & 1; }

bool View::SeesSphere(Vec3 center, float radius) const {
    for (const Vec4& plane : planes_)
        if (!(Dot(Vec3(plane), center) + plane.w >= -radius)) return false;
    return true;
}

// The box reaches 2.2 along the normal (0.6, 0.8, 0) if its half size is (1, 2, 3).
bool View::SeesBox(Vec3 center, Vec3 halfSize) const {
    for (const Vec4& plane : planes_)
        if (!(Dot(Vec3(plane), center) + plane.w >= -Dot(glm::abs(Vec3(plane)), halfSize))) return false;
    return true;
}
