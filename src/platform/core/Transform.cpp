/*
 * Builds world poses by climbing the chain of parents, with one set of functions for the rules and
 * one for the picture. The rules read `Now`, while the `Drawn` functions blend `Before` and `Now`
 * at every level. World setters turn their value into the parent's space first, so each write ends
 * in `Stepped::Set`.
 */
#include "platform/core/Transform.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"

// Only the first write in a step saves the old value. If a step moves 0 to 1 and then to 3,
// `Before` stays 0, and at a blend of 0.25 the linear result is 0.75. A write outside a step sets
// both, so it shows at once.
template <class T>
void Transform::Stepped<T>::Set(const T& value) {
    if (!Time::InStep()) {
        Before = value;
    } else if (Step != Time::StepCount()) {
        Before = Now;
        Step = Time::StepCount();
    }
    Now = value;
}

// A value that the latest step did not write is at rest and is drawn as it stands.
template <class T>
T Transform::Stepped<T>::Drawn() const {
    return Step == Time::StepCount() && Before != Now ? Lerp(Before, Now, Time::StepBlend()) : Now;
}

template struct Transform::Stepped<Vec3>;
template struct Transform::Stepped<Quat>;

Transform* Transform::Parent() const { return owner_.Parent() ? &owner_.Parent()->GetTransform() : nullptr; }

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->ToWorld(position_.Now) : position_.Now;
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * rotation_.Now : rotation_.Now;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::ToWorld(Vec3 point) const {
    for (const Transform* t = this; t; t = t->Parent())
        point = t->position_.Now + t->rotation_.Now * (t->scale_ * point);
    return point;
}

Vec3 Transform::ToLocal(Vec3 point) const {
    if (const Transform* parent = Parent()) point = parent->ToLocal(point);
    point = glm::conjugate(rotation_.Now) * (point - position_.Now);
    // An axis scaled to 0 has no inverse, so it gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] != 0 ? point[axis] / scale_[axis] : 0;
    return point;
}

Mat4 Transform::WorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Mat4 Transform::DrawnMatrix() const {
    const Mat4 local = Compose(position_.Drawn(), rotation_.Drawn(), scale_);
    const Transform* parent = Parent();
    return parent ? parent->DrawnMatrix() * local : local;
}

Quat Transform::DrawnRotation() const {
    const Transform* parent = Parent();
    return parent ? parent->DrawnRotation() * rotation_.Drawn() : rotation_.Drawn();
}
