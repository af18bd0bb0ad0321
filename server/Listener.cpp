#include "Listener.h"

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "HttpExchange.h"
#include "platform/core/Text.h"

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using boost::system::error_code;

namespace {

/// How long the answers under way may take to go out once the server is told to stop.
constexpr std::chrono::milliseconds StopGrace{1000};
/// After a refusal the client may still be sending. Its bytes are read and dropped for a moment, so that the refusal
/// reaches it rather than being cut off by the reset that closing on unread bytes would send.
constexpr std::chrono::milliseconds DrainTime{500};
constexpr size_t DrainBytes = 1 << 20;

class Connection;

}  // namespace

/// Everything here but the worker pool lives on the one thread that runs `io`.
struct Listener::State {
    State(Site& site, const Limits& limits) : site(site), limits(limits), workers(limits.Workers) {}

    void Accept();
    void Admit(tcp::socket socket);
    /// Once every connection is closed, the stop can go on.
    void CountClosed();

    Site& site;
    const Limits limits;
    int port = 0;

    std::list<Connection*> waiting;  ///< connections that wait for a request, the one that has waited longest first
    std::map<net::ip::address, size_t> perAddress;
    std::list<Connection*> open;
    bool stopping = false;
    std::mutex mutex;
    std::condition_variable allClosed;
    size_t openCount = 0;  ///< under `mutex`, so that the stopping thread may wait on it

    // After the bookkeeping, so that connections that outlive the loop still find it when they go.
    net::io_context io{1};
    tcp::acceptor acceptor{io};
    net::steady_timer retry{io};
    net::thread_pool workers;
    std::thread thread;
};

namespace {

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Listener::State& state, tcp::socket socket, net::ip::address address)
        : state_(state), stream_(std::move(socket)), address_(std::move(address)), sender_(address_.to_string()) {
        ++state_.perAddress[address_];
        openEntry_ = state_.open.insert(state_.open.end(), this);
        const std::lock_guard lock(state_.mutex);
        ++state_.openCount;
    }
    Connection(const Connection&) = delete;
    ~Connection() { Release(); }

    void Start() { AwaitRequest(); }

    /// Drops the connection at once.
    void Close() {
        Release();
        error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

    /// The server stops: a client that is still sending is dropped, an answer under way gets a moment.
    void Stop() {
        if (waitingEntry_) return Close();
        stream_.expires_after(StopGrace);
    }

private:
    void AwaitRequest() {
        parser_.emplace();
        HttpExchange::Limit(*parser_);
        // One deadline for the whole request, which no byte renews.
        stream_.expires_after(state_.limits.RequestTime);
        SetWaiting(true);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](error_code error, size_t) { self->OnHeader(error); });
    }

    void OnHeader(error_code error) {
        if (error) return Fail(error);
        if (auto refusal = HttpExchange::Refuse(*parser_)) return Answer(std::move(*refusal));
        if (!HttpExchange::WantsContinue(*parser_)) return ReadBody();
        static const std::string Continue = "HTTP/1.1 100 Continue\r\n\r\n";
        net::async_write(stream_, net::buffer(Continue), [self = shared_from_this()](error_code error, size_t) {
            if (error) return self->Close();
            self->ReadBody();
        });
    }

    void ReadBody() {
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](error_code error, size_t) { self->OnRequest(error); });
    }

    void OnRequest(error_code error) {
        if (error) return Fail(error);
        SetWaiting(false);
        stream_.expires_never();
        // The site may wait on the database, which must not hold up the other connections.
        net::post(state_.workers, [self = shared_from_this(), request = parser_->release()]() mutable {
            auto response = HttpExchange::Answer(self->state_.site, request, self->sender_);
            auto& io = self->state_.io;
            // The worker keeps no hold on the connection, so that it only ever ends on the loop's thread.
            net::post(io, [self = std::move(self), response = std::move(response)]() mutable {
                self->Answer(std::move(response));
            });
        });
    }

    void Fail(error_code error) {
        if (auto refusal = HttpExchange::RefusalFor(error)) return Answer(std::move(*refusal));
        Close();
    }

    void Answer(HttpExchange::Response response) {
        SetWaiting(false);
        if (released_) return;
        response_ = std::move(response);
        if (state_.stopping) response_.keep_alive(false);
        // A client that does not read its answer is not waited for either.
        stream_.expires_after(state_.stopping ? StopGrace : state_.limits.RequestTime);
        http::async_write(stream_, response_, [self = shared_from_this()](error_code error, size_t) {
            if (error) return self->Close();
            if (self->response_.keep_alive()) return self->AwaitRequest();
            self->Drain();
        });
    }

    /// Ends its side and reads whatever the client still sends, for a moment, before closing.
    void Drain() {
        error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(DrainTime);
        DrainMore();
    }

    void DrainMore() {
        stream_.async_read_some(net::buffer(scratch_), [self = shared_from_this()](error_code error, size_t count) {
            self->drained_ += count;
            if (error || self->drained_ > DrainBytes || self->state_.stopping) return self->Close();
            self->DrainMore();
        });
    }

    void SetWaiting(bool waiting) {
        if (waitingEntry_) state_.waiting.erase(*waitingEntry_);
        waitingEntry_.reset();
        if (waiting && !released_) waitingEntry_ = state_.waiting.insert(state_.waiting.end(), this);
    }

    /// Gives up its place, once.
    void Release() {
        if (released_) return;
        released_ = true;
        SetWaiting(false);
        state_.open.erase(openEntry_);
        if (--state_.perAddress[address_] == 0) state_.perAddress.erase(address_);
        state_.CountClosed();
    }

    Listener::State& state_;
    beast::tcp_stream stream_;
    const net::ip::address address_;
    const std::string sender_;
    beast::flat_buffer buffer_;
    std::optional<HttpExchange::Parser> parser_;
    HttpExchange::Response response_;
    std::optional<std::list<Connection*>::iterator> waitingEntry_;
    std::list<Connection*>::iterator openEntry_;
    bool released_ = false;
    size_t drained_ = 0;
    std::array<char, 16384> scratch_;
};

}  // namespace

void Listener::State::Accept() {
    acceptor.async_accept(io, [this](error_code error, tcp::socket socket) {
        if (error == net::error::operation_aborted || stopping) return;
        if (!error) {
            Admit(std::move(socket));
            return Accept();
        }
        // Out of descriptors, most likely: the drops and the deadlines make room soon.
        retry.expires_after(std::chrono::milliseconds(20));
        retry.async_wait([this](error_code waited) {
            if (!waited && !stopping) Accept();
        });
    });
}

void Listener::State::Admit(tcp::socket socket) {
    error_code error;
    const auto peer = socket.remote_endpoint(error);
    if (error) return;
    const auto share = perAddress.find(peer.address());
    if (share != perAddress.end() && share->second >= limits.ConnectionsPerAddress) return;  // closed as it goes
    if (open.size() >= limits.Connections) {
        if (waiting.empty()) return;
        waiting.front()->Close();
    }
    socket.set_option(tcp::no_delay(true), error);
    std::make_shared<Connection>(*this, std::move(socket), peer.address())->Start();
}

void Listener::State::CountClosed() {
    const std::lock_guard lock(mutex);
    if (--openCount == 0) allClosed.notify_all();
}

Listener::Listener(Site& site, const std::string& address, int port, const Limits& limits)
    : state_(std::make_unique<State>(site, limits)) {
    try {
        tcp::resolver resolver(state_->io);
        const tcp::endpoint endpoint = *resolver.resolve(address, std::to_string(port)).begin();
        auto& acceptor = state_->acceptor;
        acceptor.open(endpoint.protocol());
        // Lets a restarted server take its port at once, but never lets a second one share it.
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(net::socket_base::max_listen_connections);
        state_->port = acceptor.local_endpoint().port();
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(Format("cannot listen on {0}:{1}", address, port));
    }
    state_->Accept();
    state_->thread = std::thread([this] { state_->io.run(); });
}

Listener::~Listener() {
    State& state = *state_;
    net::post(state.io, [&state] {
        state.stopping = true;
        error_code ignored;
        state.acceptor.close(ignored);
        state.retry.cancel();
        // Stopping may close a connection, which takes it off the list.
        for (const std::list<Connection*> open = state.open; Connection * connection : open) connection->Stop();
    });
    {
        std::unique_lock lock(state.mutex);
        state.allClosed.wait_for(lock, StopGrace + std::chrono::milliseconds(200),
                                 [&] { return state.openCount == 0; });
    }
    state.io.stop();
    state.thread.join();
    // Requests that no worker has started are dropped; those under way finish, so that what they write is whole.
    state.workers.stop();
    state.workers.join();
}

int Listener::Port() const { return state_->port; }
