#pragma once

#include "platform/core/Component.h"

/// A blast that is carried forward until its time is up.
class ExplosionEffect : public Component {
public:
    float LifeTime = 1;
    float Speed = 0;

private:
    void OnStart() override { GetObject().DestroyAfter(LifeTime); }
    void OnStep() override { GetTransform().Move(GetTransform().Forward() * Speed * Time::Delta()); }
};
