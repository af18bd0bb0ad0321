#pragma once

#include <list>
#include <mutex>
#include <thread>

#include "platform/core/Mailbox.h"
#include "platform/services/Http.h"

/// The thread that carries every HTTP transfer, side by side.
class HttpWorker {
public:
    struct Job {
        HttpRequest Request;
        std::shared_ptr<HttpCall> Call;
        Http::Callback Done;
        std::string ConnectTo;  ///< "host::other:port", or empty
        bool Direct = false;    ///< past any proxy
        bool FollowRedirects = true;
        Mailbox::Ticket Ticket = Mailbox::Expect();
    };

    HttpWorker();
    /// Drops the transfers without waiting for any.
    ~HttpWorker();

    void Add(Job job);
    /// Makes the thread look for new and cancelled jobs.
    void Wake();
    /// Hands the outcome to the main thread.
    static void Deliver(Job job, HttpResponse response);

private:
    class Transfer;

    void Run();
    void CollectFinished(std::list<Transfer>& transfers);

    void* multi_;
    std::mutex mutex_;
    std::vector<Job> added_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
