#pragma once

#include <functional>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"

/// A piece of behaviour on an object. Override the private hooks that you need.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const { return object_->GetTransform(); }
    /// Another component of the same object, or null.
    template <class T>
    T* GetComponent() const {
        return object_->Get<T>();
    }

    /// Switches the whole object on or off.
    void SetActive(bool on) { object_->SetActive(on); }
    bool IsActive() const { return object_->IsActive(); }
    /// Switches this component alone. Its sequences go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    /// Enabled, on an active object.
    bool IsRunning() const { return running_; }

    /// Runs the sequence up to its first wait. It ends when the object is switched off, and does not start on an
    /// object that is off.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequences() { ++sequenceEpoch_; }
    /// Calls after `delay` seconds of game time, also when the object has been switched off meanwhile.
    SequenceHandle CallLater(float delay, std::function<void()> call);
    void CancelCalls() { ++callEpoch_; }

private:
    friend class Object;
    friend class World;
    friend struct SequenceHandle::Task;

    enum Phase { StepPhase, FramePhase, AfterMotionPhase, PhaseCount };

    /// Once, inside the call that first makes the object active.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame in which the component runs.
    virtual void OnStart() {}
    // A hook that is not overridden takes itself off the loop, so idle components cost nothing.
    /// Every physics step.
    virtual void OnStep() { idle_[StepPhase] = true; }
    virtual void OnFrame() { idle_[FramePhase] = true; }
    /// Every frame, after all per-frame work and sequences.
    virtual void OnAfterMotion() { idle_[AfterMotionPhase] = true; }
    virtual void OnDisable() {}
    /// At destruction, if it ever woke.
    virtual void OnDestroy() {}

    /// Gives the notices that the component's and its object's state now call for.
    void Refresh();
    void Call(void (Component::*hook)());

    Object* object_ = nullptr;
    uint32_t sequenceEpoch_ = 0, callEpoch_ = 0;
    bool enabled_ = true, awake_ = false, running_ = false, started_ = false;
    bool idle_[PhaseCount] = {}, listed_[PhaseCount] = {};
};
