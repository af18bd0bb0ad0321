/*
 * Runs coroutines on behalf of components, from one list in the order of their start. `Start` and
 * `CallLater` run a new task up to its first wait, `Resume` notes when it is due, `RunDue` goes on
 * with it then, and `Sweep` takes ended tasks off the list. Handles point to tasks weakly, so one
 * whose task has been swept reports that it is not running.
 */
#include "platform/core/Scheduler.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

struct SequenceHandle::Task {
    // `OwnerEpoch` reads `Owner` and `IsCall`, so `Epoch` must stay declared after both: members
    // are initialised in the order of their declaration.
    Task(Component& owner, Sequence body, bool isCall)
        : Owner(owner), Body(std::move(body)), IsCall(isCall), Epoch(OwnerEpoch()) {}

    uint32_t OwnerEpoch() const { return IsCall ? Owner->callEpoch_ : Owner->sequenceEpoch_; }
    bool IsLive() const { return !Ended && Owner && Epoch == OwnerEpoch(); }

    Handle<Component> Owner;
    Sequence Body;
    bool IsCall;
    uint32_t Epoch;  ///< the owner ends all its tasks of one kind by moving its own count on
    bool Ended = false;
    Wait Waiting;
    double DueTime = 0;
    uint64_t SinceFrame = 0;
};

namespace {

using Task = SequenceHandle::Task;

/// Frame times are sums of floats; without slack a wait of a whole number of frames could take one more.
constexpr double TimeSlack = 1e-6;

std::vector<std::shared_ptr<Task>> tasks;

Sequence Delayed(float delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

}  // namespace

bool SequenceHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsLive();
}

void SequenceHandle::Stop() {
    if (const auto task = task_.lock()) task->Ended = true;
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
    if (!owner.GetObject().IsActive()) return {};
    const auto task = tasks.emplace_back(std::make_shared<Task>(owner, std::move(sequence), false));
    Resume(*task);
    return SequenceHandle(task);
}

SequenceHandle Scheduler::CallLater(Component& owner, float delay, std::function<void()> call) {
    const auto task = tasks.emplace_back(std::make_shared<Task>(owner, Delayed(delay, std::move(call)), true));
    Resume(*task);
    return SequenceHandle(task);
}

void Scheduler::Resume(Task& task) {
    bool waits = false;
    Guarded(task.Owner->GetObject().Name, [&] { waits = task.Body.Resume(task.Waiting); });
    // Or-ing keeps a task ended when its body stopped its own handle and then went on to wait.
    task.Ended |= !waits;
    const double gameNow = Time::inStep_ ? Time::stepTime_ : Time::gameTime_;
    // Counted from now, not from the last due time. With frames 0.02 apart, a wait of 0.05 begun
    // at 0 ends at 0.06; a second one is then due at 0.11 and ends at 0.12.
    task.DueTime = (task.Waiting.Kind == Wait::For::RealTime ? Time::realTime_ : gameNow) + task.Waiting.Duration;
    task.SinceFrame = Time::FrameCount();
}

bool Scheduler::IsDue(const Task& task) {
    if (Time::InStep()) return task.Waiting.Kind == Wait::For::Step;
    // Even `Seconds(0)` lasts until a later frame. Waits for a step are settled above, so they can
    // end in the frame in which they began.
    if (task.SinceFrame == Time::FrameCount()) return false;
    switch (task.Waiting.Kind) {
        case Wait::For::GameTime: return Time::gameTime_ + TimeSlack >= task.DueTime;
        case Wait::For::RealTime: return Time::realTime_ + TimeSlack >= task.DueTime;
        case Wait::For::Frame: return true;
        case Wait::For::Step: return false;
    }
    return false;
}

void Scheduler::RunDue() {
    // Resumed bodies can append tasks, hence the index and the count taken beforehand. `IsLive` is
    // asked just before each turn because an earlier body may have stopped a later task. A body
    // must not call `Sweep`, which would shorten the list under this loop.
    for (size_t i = 0, count = tasks.size(); i < count; ++i)
        if (Task& task = *tasks[i]; task.IsLive() && IsDue(task)) Resume(task);
}

void Scheduler::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return !task->IsLive(); });
}
