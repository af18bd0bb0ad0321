#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class Object;

/// An object's position, rotation and scale. Names without "Local" are in world space.
///
/// The rules see where the last physics step left things. The picture is drawn between the last two steps, and the
/// `Drawn` functions say where: use them for whatever must line up with the picture, such as HUD markers.
class Transform : public Tracked {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& GetObject() const { return owner_; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return position_.Now; }
    Quat LocalRotation() const { return rotation_.Now; }
    Vec3 LocalEuler() const { return ToEuler(rotation_.Now); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position) { position_.Set(position); }
    void SetLocalRotation(Quat rotation) { rotation_.Set(glm::normalize(rotation)); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { scale_ = scale; }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// Moves by an offset in world space.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns by Euler angles about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(rotation_.Now * FromEuler(degrees)); }
    /// Turns about an axis given in world space, through its own position.
    void RotateAbout(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
    void LookAt(Vec3 point, Vec3 up = WorldUp) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 LocalMatrix() const { return Compose(position_.Now, rotation_.Now, scale_); }
    Mat4 WorldMatrix() const;

    Mat4 DrawnMatrix() const;
    Vec3 DrawnPosition() const { return Vec3(DrawnMatrix()[3]); }
    Quat DrawnRotation() const;
    /// Call after a jump made inside a physics step, so that the picture does not sweep across it.
    void SkipInterpolation() { position_.Before = position_.Now, rotation_.Before = rotation_.Now; }

private:
    /// A value that remembers what it was before the physics step that last wrote it.
    template <class T>
    struct Stepped {
        T Now, Before = Now;
        uint64_t Step = 0;

        void Set(const T& value);
        T Drawn() const;
    };

    Object& owner_;
    Stepped<Vec3> position_{Vec3(0)};
    Stepped<Quat> rotation_{NoRotation};
    Vec3 scale_{1};
};
