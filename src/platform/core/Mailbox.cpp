/*
 * Carries calls from other threads to the main one through a locked queue, and counts the tickets
 * of work still under way. Background jobs hold a ticket until their `done` is queued.
 */
#include "platform/core/Mailbox.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace {

std::mutex mutex;
std::condition_variable ticketReturned;
int tickets = 0;
std::vector<std::function<void()>> messages;
std::vector<std::future<void>> jobs;  ///< main thread only

std::vector<std::function<void()>> TakeMessages() {
    const std::lock_guard lock(mutex);
    return std::exchange(messages, {});
}

}  // namespace

void Mailbox::Post(std::function<void()> message) {
    const std::lock_guard lock(mutex);
    messages.push_back(std::move(message));
}

void Mailbox::Deliver() {
    // The queue is emptied under the lock but called without it, so a message may post another,
    // which waits for the next delivery.
    for (const auto& message : TakeMessages()) Guarded("an outside message", message);
}

Mailbox::Ticket Mailbox::Expect() {
    const std::lock_guard lock(mutex);
    ++tickets;
    // The pointer is not followed; its deleter returns the ticket when the last copy goes.
    return Ticket(&tickets, [](void*) {
        const std::lock_guard returning(mutex);
        --tickets;
        ticketReturned.notify_all();
    });
}

void Mailbox::WaitForExpected() {
    std::unique_lock lock(mutex);
    ticketReturned.wait(lock, [] { return tickets == 0; });
}

void Mailbox::RunInBackground(std::function<void()> work, std::function<void()> done) {
    std::erase_if(jobs, [](auto& job) { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    auto job = [work = std::move(work), done = std::move(done), ticket = Expect()]() mutable {
        Guarded("background work", work);
        work = nullptr;
        // Reached even when `work` threw, since `Guarded` ends only that call.
        if (done) Post(std::move(done));
        // Only after the post, so whoever waited for the tickets finds the message already queued.
        ticket.reset();
    };
    jobs.push_back(std::async(std::launch::async, std::move(job)));
}

void Mailbox::Drain() {
    // Destroying a future from `std::async` waits for its thread, so no job can post after the
    // messages are dropped.
    jobs.clear();
    TakeMessages();
}
