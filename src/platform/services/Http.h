#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct HttpRequest {
    std::string Url;
    float TimeOut = 30;                       ///< real seconds for the whole transfer
    std::optional<std::string> PutBody = {};  ///< makes it a PUT, with chunked transfer
    std::vector<std::string> Headers = {};    ///< each as "Name: value"
};

struct HttpResponse {
    int Status = 0;  ///< 0 when no whole answer came
    std::string Body;
    std::string Error;  ///< set by a network error or an error status; it never holds the path

    bool Ok() const { return Error.empty(); }
};

/// A request that has been sent. A sequence waits for it with `while (!call->IsDone) co_await NextFrame();`.
class HttpCall {
public:
    bool IsDone = false;
    HttpResponse Response;

    /// Drops the transfer. The call never becomes done, and its callback does not run.
    void Cancel();
    bool IsCancelled() const { return cancelled_; }

private:
    std::atomic<bool> cancelled_ = false;
};

/// HTTP requests that never block a frame. Answers arrive at the start of a later frame. Main thread only.
class Http {
public:
    /// It may run after the caller is gone, so capture a `Handle`.
    using Callback = std::function<void(const HttpResponse&)>;

    static std::shared_ptr<HttpCall> Send(HttpRequest request, Callback done = {});
    static std::shared_ptr<HttpCall> Get(std::string url, Callback done = {}) {
        return Send({std::move(url)}, std::move(done));
    }

    /// Connects requests for `host`, on whatever port, to `target` ("HOST:PORT"). An empty target undoes it.
    /// Mappings outlive a restart of the engine.
    static void MapHost(const std::string& host, const std::string& target);
    /// The target of a mapped host.
    static std::optional<std::string> MappedTarget(const std::string& host);
    /// While set, a request that would leave this machine, or look up a name, fails at once.
    static inline bool LoopbackOnly = false;

private:
    friend class Engine;
    /// Abandons the requests that are under way.
    static void Stop();
    static void ForgetHosts();
};
