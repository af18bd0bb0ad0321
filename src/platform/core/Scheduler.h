#pragma once

#include <functional>

#include "platform/core/Sequence.h"

class Component;

/// Keeps the waiting sequences and delayed calls, and resumes those that are due. Components reach it through
/// `StartSequence` and `CallLater`.
class Scheduler {
public:
    static SequenceHandle Start(Component& owner, Sequence sequence);
    static SequenceHandle CallLater(Component& owner, float delay, std::function<void()> call);

    /// Resumes what is due, oldest first. What starts to wait during a pass is left for the next.
    static void RunDue();
    /// Frees what has ended or has lost its owner.
    static void Sweep();

private:
    static void Resume(SequenceHandle::Task& task);
    static bool IsDue(const SequenceHandle::Task& task);
};
