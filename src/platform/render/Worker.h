#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

/// A thread of its own for the frame's preparation: it cuts the land and lays out the particles while the main thread
/// hands the models to the graphics device. Jobs run one after another, in the order in which they were given.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// The future's `get` waits for the job, and throws what the job threw.
    std::future<void> Run(std::function<void()> job);

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};
