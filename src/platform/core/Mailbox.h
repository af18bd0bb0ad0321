#pragma once

#include <functional>
#include <memory>

/// The one road from other threads to the main thread. Messages are delivered at the start of a frame.
class Mailbox {
public:
    /// Queues a call for the main thread. Any thread may post.
    static void Post(std::function<void()> message);
    static void Deliver();

    /// Held, by any thread, for as long as work is under way whose result will be posted.
    using Ticket = std::shared_ptr<void>;
    static Ticket Expect();
    /// Blocks until no ticket is held. A virtual clock does this between frames, which makes runs repeatable.
    static void WaitForExpected();

    /// Runs `work` on a thread of its own, and afterwards `done` on the main thread. `work` must not touch objects.
    static void RunInBackground(std::function<void()> work, std::function<void()> done = {});
    /// Waits for the background work, and drops the messages that have not been delivered.
    static void Drain();
};
