/*
 * Runs as a coroutine that sets the roll afresh in each step from the share of time passed.
 */
#include "combat/BarrelRoll.h"

#include "platform/core/Time.h"

Sequence BarrelRoll(Handle<Transform> model, Curve progress, float duration, int side,
                    std::function<void(float)> eachStep) {
    const Vec3 before = model->LocalEuler();
    const float end = Time::Now() + duration;
    while (Time::Now() < end) {
        const float passed = 1 - (end - Time::Now()) / duration;
        model->SetLocalEuler({before.x, before.y, progress(passed) * -360 * static_cast<float>(side)});
        if (eachStep) eachStep(passed);
        co_await NextStep();
    }
    // The last step in the loop usually falls short of a full turn. Any roll from before is
    // dropped too.
    model->SetLocalEuler({before.x, before.y, 0});
}
