/*
 * Seats the camera by the followed fighter's drawn pose, and picks the first fighter present in
 * the mission's list when it has none to follow.
 */
#include "game/FreeInspectorCamera.h"

#include "combat/AIAirForce.h"
#include "game/MissionManager.h"
#include "platform/widgets/Label.h"
#include "ui/mission/WidgetWaiting4Spawn.h"

namespace {

/// It aims a little below its own height, which tips the view down toward the fighter.
constexpr float AimHeight = 0.8f;

}  // namespace

void FreeInspectorCamera::SetAirForce(AIAirForce& airForce) {
    MyAirForce = airForce;
    Label& name = *WidgetWaiting4Spawn::Me->lblAirForce;
    name.Text = airForce.MyPilot->Name;
    name.Tint = airForce.IsOnPlayerTeam() ? colAlly : colEnemy;
}

void FreeInspectorCamera::OnAfterMotion() {
    if (!MyAirForce) {
        for (AIAirForce* fighter : MissionManager::Me->AIAirForces)
            if (fighter) return SetAirForce(*fighter);
        return;
    }

    const Vec3 fighter = MyAirForce->GetTransform().DrawnPosition();
    const Quat facing = MyAirForce->GetTransform().DrawnRotation();
    GetTransform().SetPosition(fighter + facing * pos);
    // With `pos.y` at 5 the seat is 5 up and the aim 4 up, both along the fighter's own axes, so
    // the view's offset banks with it.
    GetTransform().LookAt(fighter + facing * Vec3(0, pos.y * AimHeight, 0));
}
