/*
 * Runs the game by frames: the clocks move first, physics steps then catch up with game time, and
 * the per-frame hooks follow. Components wait in one list for their start and in one list per
 * phase, and hooks may add to these lists while they are being walked. Objects made during a build
 * are gathered and woken together. Scheduled destruction waits for the end of the frame, so the
 * hooks before it still find those objects.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Mailbox.h"
#include "platform/core/Scenes.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TimeHold.h"
#include "platform/core/TriggerVolume.h"

namespace {

/// A longer frame slows the game down; it does not make it jump.
constexpr double MaxFrameTime = 0.1;
// Time still owed after this many steps is dropped, so slow steps cannot pile up ever more work.
constexpr int MaxStepsPerFrame = 16;
constexpr float MinStep = 1e-4f;
// Lets a step run when rounding leaves the owed time a hair short of it.
constexpr double StepSlack = 1e-7;
constexpr float DeltaSmoothing = 0.2f;

struct Doom {
    Handle<Object> Target;
    float Time;
};

std::vector<Handle<Component>> starting, phases[3];
std::vector<Handle<Object>> tagged;
std::vector<Doom> dooms;
std::vector<Object*>* building = nullptr;

}  // namespace

void World::RunFrame(double realSeconds, const std::function<void()>& deliverInput) {
    AdvanceClocks(realSeconds);
    if (deliverInput) deliverInput();
    Mailbox::Deliver();
    Scenes::Update();

    RunSteps();
    RunPhase(Component::FramePhase, &Component::OnFrame);
    Scheduler::RunDue();
    RunPhase(Component::AfterMotionPhase, &Component::OnAfterMotion);
    RunDestruction();
}

void World::AdvanceClocks(double realSeconds) {
    ++Time::frames_;
    Time::realTime_ += realSeconds;
    Time::realDelta_ = static_cast<float>(realSeconds);
    // A frame of 0.5 s at scale 2 adds 0.5 to the real clock but 0.2 to game time. A negative
    // scale counts as 0.
    const double delta = std::min(realSeconds, MaxFrameTime) * std::max(Time::Scale, 0.0f);
    Time::gameTime_ += delta;
    Time::delta_ = static_cast<float>(delta);
    Time::smoothDelta_ = Lerp(Time::smoothDelta_, Time::delta_, DeltaSmoothing);
}

void World::RunSteps() {
    // The scale is read again each round, so a hold taken during a step stops the steps after it.
    // Their time stays owed.
    for (int count = 0; Time::Scale > 0; ++count) {
        const float step = std::max(Time::Step, MinStep);
        const double owed = Time::gameTime_ - Time::stepTime_;
        // With 0.05 s owed and a step of 0.02, two steps run and 0.01 is left, which gives a blend
        // of 0.5.
        if (owed + StepSlack < step) {
            Time::stepBlend_ = Clamp01(static_cast<float>(owed / step));
            return;
        }
        // At scale 4 a frame of 0.1 s owes 20 steps: 16 run and the rest are forgotten. The next
        // round then finds nothing owed and leaves through the branch above.
        if (count == MaxStepsPerFrame) {
            Time::stepTime_ = Time::gameTime_;
            continue;
        }
        // Starts run before the step opens, so a position set in `OnStart` is not taken for
        // movement.
        RunStarts();
        Time::stepTime_ += Time::stepLength_ = step;
        ++Time::steps_;
        Time::inStep_ = true;
        RunPhase(Component::StepPhase, &Component::OnStep);
        TriggerVolume::TestAll();
        Scheduler::RunDue();
        Time::inStep_ = false;
    }
}

// May be called repeatedly for one component: `listed_` keeps it from standing twice in a phase
// list.
void World::Enlist(Component& component) {
    static_assert(std::size(phases) == Component::PhaseCount);
    if (!component.started_) starting.push_back(component);
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (component.idle_[phase] || component.listed_[phase]) continue;
        component.listed_[phase] = true;
        phases[phase].push_back(component);
    }
}

void World::RunStarts() {
    // Goes by index and reads the size each time, because `OnStart` may enlist more components,
    // which then start in this same pass. One that is not running is dropped, and is queued again
    // when next enlisted.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        component->Call(&Component::OnStart);
    }
    starting.clear();
}

void World::RunPhase(Component::Phase phase, void (Component::*hook)()) {
    RunStarts();
    auto& list = phases[phase];
    // The count is fixed beforehand, so components enlisted by a hook wait for the next run of
    // this phase.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->running_ && component->started_) component->Call(hook);
    }
    // Entries leave only after the walk, which keeps the indices steady. `listed_` is updated
    // along with the list, or a dropped component could never be enlisted again.
    std::erase_if(list, [phase](Component* component) {
        if (!component) return true;
        component->listed_[phase] = component->running_ && !component->idle_[phase];
        return !component->listed_[phase];
    });
}

void World::Build(const std::function<void()>& build) {
    // A build inside a build joins the outer one, and its objects wake with the rest.
    if (building) return build();

    std::vector<Object*> created;
    building = &created;
    try {
        build();
    } catch (...) {
        building = nullptr;
        for (Object* object : created) object->Destroy();
        throw;
    }
    building = nullptr;

    // Only the tops of the new trees stay asleep; each then wakes its tree in one go.
    std::vector<Object*> tops;
    for (Object* object : created) {
        object->transform_.SkipInterpolation();
        if (!object->parent_ || !object->parent_->asleep_) tops.push_back(object);
    }
    // Cleared only now, because the search for tops reads the parents' flags.
    for (Object* object : created) object->asleep_ = false;
    for (Object* top : tops) {
        top->asleep_ = true;
        if (FinishTree) FinishTree(*top);
    }
    for (Object* top : tops) {
        top->asleep_ = false;
        top->RefreshActivity();
    }
}

bool World::HoldForBuild(Object& object) {
    if (building) building->push_back(&object);
    return building != nullptr;
}

// An object passed in again moves to the end instead of being listed twice.
void World::RememberTagged(Object& object) {
    std::erase_if(tagged, [&](const Object* other) { return !other || other == &object; });
    tagged.push_back(object);
}

std::vector<Object*> World::FindWithTag(std::string_view tag) {
    std::vector<Object*> found;
    for (Object* object : tagged)
        if (object && object->IsActive() && object->Tag() == tag) found.push_back(object);
    return found;
}

void World::ScheduleDestruction(Object& object, float delay) { dooms.push_back({object, Time::Now() + delay}); }

void World::RunDestruction() {
    // `OnDestroy` may schedule more, so the size is read each time and whatever is already due
    // goes in the same pass. A target listed twice is gone by its second turn.
    for (size_t i = 0; i < dooms.size(); ++i)
        if (Object* target = dooms[i].Target; target && dooms[i].Time <= Time::Now()) DestroyNow(*target);
    std::erase_if(dooms, [](const Doom& doom) { return !doom.Target; });
    Scheduler::Sweep();
}

void World::DestroyNow(Object& object) {
    // The tree is marked and refreshed before any `OnDestroy` runs. Components that never woke get
    // no such call.
    object.doomed_ = object.asleep_ = true;
    object.RefreshActivity();
    const auto components = object.GetAllInTree<Component>();
    for (Component* component : components)
        if (component->awake_) component->Call(&Component::OnDestroy);
    // A sequence's locals may refer to its owner, so they go first.
    for (Component* component : components) component->CancelCalls();
    Scheduler::Sweep();
    std::erase(object.Siblings(), &object);
    delete &object;
}

void World::ClearScene() {
    // Works on a copy made of handles, since `DestroyNow` changes lists, and a root destroyed
    // along the way then reads as null.
    const std::vector<Handle<Object>> roots(roots_.begin(), roots_.end());
    for (Object* root : roots)
        if (root && !root->persistent_) DestroyNow(*root);
}

void World::Clear() {
    while (!roots_.empty()) DestroyNow(*roots_.back());
    TimeHold::Reset();
    Time::Step = Time::DefaultStep;
}
