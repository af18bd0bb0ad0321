/*
 * Turns a request into a job for the transfer thread: it finds the host, looks for a mapping and
 * settles the route, the proxy and redirects. The mappings and the worker are shared without a
 * lock, so one thread must make all the calls. `Stop` ends the worker but leaves the mappings, and
 * a later request starts a new one.
 */
#include "platform/services/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <map>

#include "platform/core/Text.h"
#include "platform/services/HttpWorker.h"

namespace {

std::map<std::string, std::string> targets;
/// Started by the first request.
std::unique_ptr<HttpWorker> worker;

/// Empty when the address is malformed.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(host, curl_free);
    return ToLower(host);
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

void HttpCall::Cancel() {
    cancelled_ = true;
    // Without this the transfer would linger until the thread next woke.
    if (worker) worker->Wake();
}

std::shared_ptr<HttpCall> Http::Send(HttpRequest request, Callback done) {
    const std::string host = HostOf(request.Url);
    const auto target = MappedTarget(host);
    const std::string contacted = target ? HostOf("http://" + *target) : host;

    // The empty port between the colons matches whatever port the request names. Redirects are off
    // under `LoopbackOnly`, because only the first host is checked here.
    HttpWorker::Job job{.Request = std::move(request),
                        .Call = std::make_shared<HttpCall>(),
                        .Done = std::move(done),
                        .ConnectTo = target ? host + "::" + *target : "",
                        .Direct = IsLoopback(contacted) || contacted.ends_with(".localhost"),
                        .FollowRedirects = !LoopbackOnly};
    const auto call = job.Call;
    if (LoopbackOnly && !IsLoopback(contacted)) {
        HttpWorker::Deliver(std::move(job), {.Error = "The host is not on this machine"});
    } else {
        if (!worker) worker = std::make_unique<HttpWorker>();
        worker->Add(std::move(job));
    }
    return call;
}

void Http::MapHost(const std::string& host, const std::string& target) {
    if (target.empty())
        targets.erase(ToLower(host));
    else
        targets[ToLower(host)] = target;
}

std::optional<std::string> Http::MappedTarget(const std::string& host) {
    const auto entry = targets.find(ToLower(host));
    if (entry == targets.end()) return std::nullopt;
    return entry->second;
}

void Http::Stop() { worker.reset(); }

void Http::ForgetHosts() { targets.clear(); }
