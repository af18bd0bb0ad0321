#pragma once

#include <cstdint>
#include <functional>
#include <memory>

/// A timer as the scheduler holds it.
class AbsTimerData {
public:
    virtual ~AbsTimerData() = default;
    virtual void DoAction() = 0;

    uint32_t TimerId = 0;
    int32_t Interval = 0;  ///< milliseconds; less than 1 fires once
    uint64_t NextTick = 0;
};

/// A timer that runs a callback.
class TimerData : public AbsTimerData {
public:
    void DoAction() override {
        if (Action) Action();
    }

    std::function<void()> Action;
};

/// Runs callbacks after a delay, or at a fixed rate, in whole milliseconds of real time. They fire only inside `Tick`,
/// and may add and remove timers.
class TimerScheduler {
public:
    /// Answers the timer's id. A repeating timer that is late fires once for each interval that it missed.
    static uint32_t AddTimer(uint32_t delay, int32_t interval, std::function<void()> handler);
    static uint32_t AddTimer(std::shared_ptr<AbsTimerData> Data);
    static void RemoveTimer(uint32_t TimerId);
    static void Tick();
    static void Reset();
};
