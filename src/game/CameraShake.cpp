/*
 * Adds a turn and a shift read from curves to the camera's pose, the shift along its axes as just
 * turned.
 */
#include "game/CameraShake.h"

void CameraShake::OnAfterMotion() {
    const float turnTime = Time::Now() * curvProp.x, moveTime = Time::Now() * curvPropPos.x;
    Transform& camera = GetTransform();
    camera.Rotate(curvProp.y * Vec3(curvX(turnTime), curvY(turnTime), 0));
    camera.Move(camera.Rotation() * (curvPropPos.y * Vec3(curvPosX(moveTime), curvPosY(moveTime), 0)));
}
