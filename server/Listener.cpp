#include "Listener.h"

#include <httplib.h>

#include "Refusal.h"
#include "Site.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace {

constexpr size_t MaxBodyBytes = 64 << 10;
/// How much of an oversized body is still read, so that its sender gets to see the refusal.
constexpr size_t MaxSkippedBytes = 32 << 20;
constexpr size_t Threads = 16;
constexpr std::chrono::seconds Patience{2};

/// The library's own limit does not cover chunked bodies, which are what the game sends.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw Refusal(Status::BadRequest, "the body is not JSON");
    std::string body;
    size_t total = 0;
    const bool whole = read([&](const char* bytes, size_t count) {
        total += count;
        if (total <= MaxBodyBytes) body.append(bytes, count);
        return total <= MaxSkippedBytes;
    });
    if (total > MaxBodyBytes) throw Refusal(Status::TooLarge, "the body is too large");
    if (!whole) throw Refusal(Status::BadRequest, "the body was cut short");
    return body;
}

/// `read` is null for a request without a body.
void Serve(Site& site, const httplib::Request& request, httplib::Response& response,
           const httplib::ContentReader* read) {
    Site::Page page;
    try {
        if (!request.path.starts_with('/')) throw Refusal(Status::BadRequest, "not a path");
        page = site.Answer({request.method, Split(request.path.substr(1), '/'), read ? ReadBody(request, *read) : "",
                            request.remote_addr});
    } catch (const Refusal& refusal) {
        response.status = static_cast<int>(refusal.Code);
        page.Body = refusal.what();
    } catch (const std::exception& error) {
        response.status = static_cast<int>(Status::ServerError);
        Log::Error(std::string("A request failed: ") + error.what());
    }
    response.set_content(page.Body, page.ContentType);
}

}  // namespace

Listener::Listener(Site& site, const std::string& address, int port) : server_(std::make_unique<httplib::Server>()) {
    server_->set_pre_routing_handler([&site](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "PUT") return httplib::Server::HandlerResponse::Unhandled;
        Serve(site, request, response, nullptr);
        return httplib::Server::HandlerResponse::Handled;
    });
    server_->Put(R"([\s\S]*)", [&site](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& read) { Serve(site, request, response, &read); });

    // One request to a connection, so that an idle client holds neither a thread nor the shutdown.
    server_->set_keep_alive_max_count(1).set_keep_alive_timeout(Patience.count()).set_tcp_nodelay(true);
    server_->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    // The library's default would let a second server share the port unnoticed.
    server_->set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socket_ = socket;
    });

    port_ = port == 0 ? server_->bind_to_any_port(address) : server_->bind_to_port(address, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error(Format("cannot listen on {0}:{1}", address, port));
    listen(socket_, SOMAXCONN);  // the library's own queue of waiting connections is only five long

    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();  // until then a request to stop would be lost
}

Listener::~Listener() {
    server_->stop();
    thread_.join();
}
