/*
 * Each frame takes a waiting trigger first, then moves time on within the current state and, at
 * its end, into the next.
 */
#include "platform/core/Animator.h"

#include <algorithm>

void Animator::OnEnable() {
    if (!States.empty()) Enter(&AnimationState::Name, States.front().Name);
}

void Animator::OnFrame() {
    if (States.empty()) return;
    // Emptied before entering, so a trigger set by `Entered` waits for the next frame. One that
    // matches no state is dropped.
    if (!trigger_.empty()) Enter(&AnimationState::Trigger, std::exchange(trigger_, {}));
    const auto speed = floats_.find(SpeedParameter);
    Advance(Time::Delta() * (speed == floats_.end() ? 1 : std::max(speed->second, 0.0f)));
}

bool Animator::Enter(std::string AnimationState::*key, const std::string& value) {
    const auto found = std::ranges::find(States, value, key);
    if (found == States.end()) return false;
    state_ = found - States.begin();
    time_ = 0;
    if (found->Entered) found->Entered();
    if (found->Pose) found->Pose(0);
    return true;
}

void Animator::Advance(float seconds) {
    const AnimationState& state = States[state_];
    const float before = std::exchange(time_, time_ + seconds);
    const float overrun = time_ - state.Duration;
    if (state.Pose) state.Pose(std::min(time_, state.Duration));
    // The start counts and the end does not, so a cue at 0 fires and none fires twice across two
    // frames.
    for (const auto& cue : state.Cues)
        if (cue.Time >= before && cue.Time < time_) cue.Call();
    // The surplus carries over: 0.9 + 0.3 in a state of 1 second starts the next one at 0.2. A
    // state without length never moves on, which keeps a self-loop from recursing for ever.
    if (overrun > 0 && state.Duration > 0 && !state.Next.empty() && Enter(&AnimationState::Name, state.Next))
        Advance(overrun);
}
