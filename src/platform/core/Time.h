#pragma once

#include <cstdint>

/// The clocks of the frame loop, in seconds. They move only when `World` runs a frame.
class Time {
public:
    static constexpr float DefaultStep = 0.02f;

    /// Game seconds per real second. At 0 no physics step runs and `Delta` is 0. The game sets it through `TimeHold`.
    static inline float Scale = 1;
    /// The length of a physics step in game time.
    static inline float Step = DefaultStep;

    /// Game time since launch; inside a physics step, the time of that step.
    static float Now() { return static_cast<float>(inStep_ ? stepTime_ : gameTime_); }
    /// The game time that this frame covers; inside a physics step, the step's length.
    static float Delta() { return inStep_ ? stepLength_ : delta_; }
    /// `Delta`, averaged over the last few frames.
    static float SmoothDelta() { return smoothDelta_; }
    /// Real time since launch, whatever the scale.
    static float UnscaledNow() { return static_cast<float>(realTime_); }
    static float UnscaledDelta() { return realDelta_; }

    static uint64_t FrameCount() { return frames_; }
    static uint64_t StepCount() { return steps_; }
    static bool InStep() { return inStep_; }
    /// How far the picture is between the last two physics steps, 0 to 1.
    static float StepBlend() { return stepBlend_; }

    /// Every clock back to 0, at the normal scale and step, as at launch.
    static void Reset() {
        Scale = 1;
        Step = DefaultStep;
        gameTime_ = stepTime_ = realTime_ = 0;
        delta_ = smoothDelta_ = realDelta_ = 0;
        stepLength_ = DefaultStep;
        stepBlend_ = 1;
        frames_ = steps_ = 0;
        inStep_ = false;
    }

private:
    friend class World;
    friend class Scheduler;

    static inline double gameTime_ = 0, stepTime_ = 0, realTime_ = 0;
    static inline float delta_ = 0, smoothDelta_ = 0, realDelta_ = 0, stepLength_ = DefaultStep, stepBlend_ = 1;
    static inline uint64_t frames_ = 0, steps_ = 0;
    static inline bool inStep_ = false;
};
