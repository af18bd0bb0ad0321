/*
 * Drives all transfers from one thread through a single curl multi handle. `Add` leaves jobs in a
 * list under the mutex and wakes the thread, which turns them into transfers, drops the cancelled
 * ones and lets the library work. Then it delivers what has finished and sleeps until there is
 * traffic, a wake-up or the idle time has passed. The transfers belong to that thread alone, and
 * outcomes leave it through the mailbox.
 */
#include "platform/services/HttpWorker.h"

#include <curl/curl.h>

#include "platform/core/Math.h"

namespace {

constexpr size_t MaxBodyBytes = 32 << 20;
constexpr long MaxRedirects = 5;
constexpr int FirstErrorStatus = 400;
constexpr int IdleMilliseconds = 1000;

CURLM* MakeMulti() {
    // The static runs the library's global set-up once, before the first handle, however many
    // workers follow.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

/// One job while the library works on it.
class HttpWorker::Transfer {
public:
    Transfer(CURLM* multi, Job job) : multi_(multi), job_(std::move(job)) {
        const HttpRequest& request = job_.Request;
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // The library takes 0 for no limit, so a time-out of zero becomes 1 millisecond.
        Set(CURLOPT_TIMEOUT_MS, long{std::max(1, RoundToInt(request.TimeOut * 1000))});
        Set(CURLOPT_FOLLOWLOCATION, long{job_.FollowRedirects});
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up when the transfer is dropped
        // A kept connection that has died is retried silently, which could repeat a request that took effect.
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &body_);
        // An empty name also overrides a proxy set in the environment.
        if (job_.Direct) Set(CURLOPT_PROXY, "");
        if (!job_.ConnectTo.empty())
            Set(CURLOPT_CONNECT_TO, route_ = curl_slist_append(route_, job_.ConnectTo.c_str()));

        for (const std::string& header : request.Headers) AddHeader(header.c_str());
        if (request.PutBody) {
            // The body fields below would make this a POST, so the method is named outright.
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
            // The library keeps this pointer without copying the body, which therefore has to live
            // in `job_` as long as the handle.
            Set(CURLOPT_POSTFIELDS, request.PutBody->c_str());
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.PutBody->size()));
            AddHeader("Transfer-Encoding: chunked");
            AddHeader("Expect:");  // saves the round trip that asks leave to send the body
        }
        Set(CURLOPT_HTTPHEADER, headers_);
        curl_multi_add_handle(multi_, easy_);
    }

    // The library holds the address of `body_`, so a transfer has to stay where it was built. A
    // `std::list` does not move its elements.
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The handle must leave the multi handle before it is freed, and the lists go last because
        // it refers to them.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
        curl_slist_free_all(route_);
    }

    bool Uses(const CURL* easy) const { return easy == easy_; }
    bool IsCancelled() const { return job_.Call->IsCancelled(); }

    void Finish(CURLcode result) {
        // A failed transfer delivers no status and no body, while an error status such as 404
        // keeps both.
        if (result != CURLE_OK) return Deliver(std::move(job_), {.Error = curl_easy_strerror(result)});
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        Deliver(std::move(job_), {static_cast<int>(status), std::move(body_),
                                  status >= FirstErrorStatus ? "HTTP error " + std::to_string(status) : ""});
    }

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes the library break off with an error, so a body
        // that is too long fails instead of arriving cut short.
        if (body.size() + count > MaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); }
    void AddHeader(const char* line) { headers_ = curl_slist_append(headers_, line); }

    CURLM* multi_;
    Job job_;
    CURL* easy_ = curl_easy_init();
    curl_slist *headers_ = nullptr, *route_ = nullptr;
    std::string body_;
};

HttpWorker::HttpWorker() : multi_(MakeMulti()), thread_([this] { Run(); }) {}

HttpWorker::~HttpWorker() {
    // Set before the wake-up, or the thread could find nothing changed and go back to sleep. The
    // transfers are local to `Run`, so after the join they have left the multi handle and it can
    // be freed.
    stopping_ = true;
    Wake();
    thread_.join();
    curl_multi_cleanup(multi_);
}

void HttpWorker::Add(Job job) {
    const std::lock_guard lock(mutex_);
    added_.push_back(std::move(job));
    Wake();
}

// A wake-up that comes while the thread is busy is not lost, as it makes the next poll return at
// once.
void HttpWorker::Wake() { curl_multi_wakeup(multi_); }

void HttpWorker::Deliver(Job job, HttpResponse response) {
    Mailbox::Post([call = std::move(job.Call), done = std::move(job.Done), response = std::move(response)]() mutable {
        // The call may have been cancelled after its transfer finished, while this was still in
        // the mailbox.
        if (call->IsCancelled()) return;
        call->Response = std::move(response);
        call->IsDone = true;
        if (done) done(call->Response);
    });
}

void HttpWorker::Run() {
    std::list<Transfer> transfers;
    while (!stopping_) {
        {
            const std::lock_guard lock(mutex_);
            for (Job& job : added_) transfers.emplace_back(multi_, std::move(job));
            added_.clear();
        }
        transfers.remove_if([](const Transfer& transfer) { return transfer.IsCancelled(); });
        int running = 0;
        curl_multi_perform(multi_, &running);
        CollectFinished(transfers);
        curl_multi_poll(multi_, nullptr, 0, IdleMilliseconds, nullptr);
    }
}

void HttpWorker::CollectFinished(std::list<Transfer>& transfers) {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto transfer = std::ranges::find_if(transfers, [&](auto& t) { return t.Uses(message->easy_handle); });
        // The message does not outlive the handle, so its result is read before the transfer is
        // erased.
        transfer->Finish(message->data.result);
        transfers.erase(transfer);
    }
}
