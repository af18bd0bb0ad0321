/*
 * Position and rotation are offsets from the pose recorded at start, whereas scale and alpha are
 * overwritten with the curves' values.
 */
#include "ui/common/GUIMovRotScal.h"

#include "platform/widgets/Widget.h"

void GUIMovRotScal::OnStart() {
    initPos_ = GetTransform().LocalPosition();
    initRot_ = GetTransform().LocalEuler().z;
}

void GUIMovRotScal::OnFrame() {
    // With a tuning of {2, 3} at second 4, the curve is read at 8 and its result tripled.
    const auto play = [](const Curve& curve, Vec2 tuning) { return tuning.y * curve(Time::UnscaledNow() * tuning.x); };
    Transform& transform = GetTransform();
    transform.SetLocalPosition(initPos_ + Vec3(play(curvMoveX, MoveX), play(curvMoveY, MoveY), 0));
    transform.SetLocalEuler({0, 0, initRot_ + play(curvRot, Rot)});
    transform.SetLocalScale({play(curvScaleX, ScaleX), play(curvScaleY, ScaleY), 0});
    if (Widget* widget = GetComponent<Widget>()) widget->Alpha = play(curvAlpha, Alpha);
}
