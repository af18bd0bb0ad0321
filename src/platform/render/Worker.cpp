/*
 * Runs queued jobs on one thread: `Run` queues under the mutex and wakes `Serve`, and the
 * destructor lets the queue drain before it joins.
 */
#include "platform/render/Worker.h"

// `thread_` is declared last, so the mutex, queue and flag exist before `Serve` uses them.
Worker::Worker() : thread_([this] { Serve(); }) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::future<void> Worker::Run(std::function<void()> job) {
    std::packaged_task<void()> task(std::move(job));
    std::future<void> done = task.get_future();
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(task));
    }
    wake_.notify_one();
    return done;
}

void Worker::Serve() {
    for (;;) {
        std::packaged_task<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // What was given before the stop is still done, so that no one waits for ever.
            if (jobs_.empty()) return;
            task = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The lock is released by now, so `Run` can queue more meanwhile.
        task();
    }
}
