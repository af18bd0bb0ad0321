/*
 * Turns changes of the enabled flag and of the object's active state into hooks. `Refresh`
 * compares them with what was last announced, so calling it again without a change does nothing.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

SequenceHandle Component::StartSequence(Sequence sequence) { return Scheduler::Start(*this, std::move(sequence)); }

SequenceHandle Component::CallLater(float delay, std::function<void()> call) {
    return Scheduler::CallLater(*this, delay, std::move(call));
}

void Component::Refresh() {
    // Waking depends on the object alone, so a disabled component wakes too.
    if (!awake_ && IsActive()) {
        awake_ = true;
        Call(&Component::OnWake);
    }
    // Worked out after `OnWake`, which may itself have switched the component off.
    const bool shouldRun = enabled_ && IsActive();
    if (running_ == shouldRun) return;
    running_ = shouldRun;
    if (running_) World::Enlist(*this);
    Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
    Guarded(object_->Name, [&] { (this->*hook)(); });
}
