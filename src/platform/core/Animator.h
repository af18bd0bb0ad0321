#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

/// One state of an `Animator`: a function of time that poses some objects.
struct AnimationState {
    struct Cue {
        float Time;
        std::function<void()> Call;
    };

    std::string Name;
    float Duration = 1;
    std::function<void(float seconds)> Pose = {};
    std::string Trigger = {};  ///< enters this state from any other
    std::string Next = {};     ///< follows at the end; its own name loops, none holds the last pose
    std::function<void()> Entered = {};
    std::vector<Cue> Cues = {};
};

/// A state machine of animations on game time. Each time it is enabled it starts again in its first state.
class Animator : public Component {
public:
    std::vector<AnimationState> States;
    /// The float that scales the playing speed; without one the speed is 1.
    std::string SpeedParameter;

    /// Takes effect at the next frame in which the animator runs. A newer trigger replaces a waiting one.
    void SetTrigger(std::string trigger) { trigger_ = std::move(trigger); }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    const std::string& CurrentState() const { return States.at(state_).Name; }

private:
    void OnEnable() override;
    void OnFrame() override;
    /// Enters the first state whose `key` has that value.
    bool Enter(std::string AnimationState::*key, const std::string& value);
    void Advance(float seconds);

    std::map<std::string, float> floats_;
    std::string trigger_;
    size_t state_ = 0;
    float time_ = 0;
};
