#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

/// What a sequence waits for. Made by the four functions below.
struct Wait {
    enum class For { GameTime, RealTime, Frame, Step };
    For Kind = For::Frame;
    float Duration = 0;
};

/// Waits in game time, which stands still at time scale 0.
inline Wait Seconds(float duration) { return {Wait::For::GameTime, duration}; }
inline Wait RealSeconds(float duration) { return {Wait::For::RealTime, duration}; }
inline Wait NextFrame() { return {Wait::For::Frame}; }
/// Resumes at the end of the next physics step.
inline Wait NextStep() { return {Wait::For::Step}; }

/// A coroutine that a component runs with `StartSequence`. It may `co_await` a `Wait` or another sequence.
/// Take parameters by value, and do not write one as a capturing lambda: it outlives the call that starts it.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait Waiting;
        std::unique_ptr<Sequence> Inner;
        std::exception_ptr Error;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
        std::suspend_always await_transform(Wait wait) {
            Waiting = wait;
            return {};
        }
        std::suspend_always await_transform(Sequence&& inner) {
            Inner = std::make_unique<Sequence>(std::move(inner));
            return {};
        }
    };

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Sequence() {
        if (frame_) frame_.destroy();
    }

    /// Runs up to the next wait and stores it; false once the sequence has ended. Rethrows what the body threw.
    bool Resume(Wait& wait);

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Sequence(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Refers to a started sequence or a delayed call.
class SequenceHandle {
public:
    struct Task;

    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Task> task_;
};
