/*
 * Keeps a WebSocket conversation going on a thread of its own. `Run` goes through the server's
 * addresses, `Converse` serves one connection, and `OnSocketEvent` turns the library's callbacks
 * into reads, writes and the `over_` flag that ends it. Packets wait in `outbox_` until the socket
 * is writable; events go the other way through `Mailbox`. `mutex_` guards the outbox and the
 * context pointer, which callers and the thread share.
 */
#include "platform/services/socketio/SocketIOLink.h"

#include <libwebsockets.h>

#include <condition_variable>

#include "platform/core/Log.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Text.h"
#include "platform/services/socketio/SocketIOPacket.h"

namespace {

constexpr char Path[] = "/socket.io/?EIO=4&transport=websocket";
constexpr char ProtocolName[] = "socket.io";
constexpr unsigned HandshakeSeconds = 10;
// A server that floods us, or stops reading, costs no more memory or frame time than this.
constexpr size_t MaxUnsent = 1024;
constexpr long MaxUndelivered = 1024;

// Each call replaces the timer set before, so calling it after a message restarts the countdown to
// `LWS_CALLBACK_TIMER`.
void GiveUpAfter(lws* socket, double seconds) {
    lws_set_timer_usecs(socket, static_cast<lws_usec_t>(seconds * LWS_USEC_PER_SEC));
}

}  // namespace

SocketIOLink::SocketIOLink(Endpoint endpoint, float reconnectDelay, Listener listener)
    : endpoint_(std::move(endpoint)),
      reconnectDelay_(reconnectDelay),
      listener_(std::make_shared<const Listener>(std::move(listener))) {
    static std::once_flag silenced;
    std::call_once(silenced, [] { lws_set_log_level(0, nullptr); });
    thread_ = std::jthread([this](std::stop_token stop) {
        Guarded("the Socket.IO thread", [&] { Run(stop); });
        ended_ = true;
    });
}

// Drops the packet while no conversation is open or when 1024 already wait. The lock keeps the
// context from being destroyed before it is woken. The wake-up arrives on the link's thread as
// `LWS_CALLBACK_EVENT_WAIT_CANCELLED`, which asks for a writable callback.
void SocketIOLink::Send(std::string packet) {
    const std::lock_guard lock(mutex_);
    if (!context_ || outbox_.size() >= MaxUnsent) return;
    outbox_.push_back(std::move(packet));
    lws_cancel_service(context_);
}

void SocketIOLink::Run(std::stop_token stop) {
    stop_ = stop;
    while (!stop.stop_requested()) {
        for (const std::string& address : endpoint_.Resolve(stop)) {
            if (stop.stop_requested()) return;
            Converse(address);
            // True if the server let us in: the remaining addresses are then skipped, and the flag
            // is down again before the wait.
            if (connected_.exchange(false)) break;
        }
        std::unique_lock lock(mutex_);
        // Nobody notifies this and the predicate stays false, so it lasts the whole delay unless a
        // stop is requested.
        std::condition_variable_any().wait_for(lock, stop, std::chrono::duration<double>(reconnectDelay_),
                                               [] { return false; });
    }
}

void SocketIOLink::Converse(const std::string& address) {
    const auto callback = [](lws* socket, lws_callback_reasons reason, void*, void* data, size_t size) {
        auto& link = *static_cast<SocketIOLink*>(lws_context_user(lws_get_context(socket)));
        const bool hasText = reason == LWS_CALLBACK_CLIENT_RECEIVE && size > 0;
        return link.OnSocketEvent(socket, reason, hasText ? std::string_view(static_cast<char*>(data), size) : "") ? 0
                                                                                                                   : -1;
    };
    const lws_protocols protocols[] = {{.name = ProtocolName, .callback = callback}, {}};

    lws_context_creation_info settings{};
    settings.port = CONTEXT_PORT_NO_LISTEN;
    settings.protocols = protocols;
    settings.gid = settings.uid = -1;
    settings.user = this;
    settings.timeout_secs = HandshakeSeconds;
    settings.fd_limit_per_thread = 8;
    // Left unset, the library would send even loopback traffic to the environment's proxy.
    settings.http_proxy_address = "";
    lws_context* context = lws_create_context(&settings);
    if (!context) return;
    {
        const std::lock_guard lock(mutex_);
        context_ = context;
    }

    const std::string host = Format("{0}:{1}", endpoint_.Host, endpoint_.Port);
    lws_client_connect_info request{};
    request.context = context;
    request.address = address.c_str();
    request.port = endpoint_.Port;
    request.path = Path;
    // The address is numeric, so the `Host` header has to carry the configured name, for servers
    // that choose a site by it.
    request.host = host.c_str();
    request.local_protocol_name = ProtocolName;
    over_ = false;
    silenceLimit_ = HandshakeSeconds;
    // Throws away half a message left by a lost connection, which would otherwise be joined to the
    // first one here.
    message_.Take();
    if (lws_client_connect_via_info(&request)) {
        // Wakes `lws_service` when a stop comes. Its scope ends before the context is destroyed,
        // and its destructor waits for a wake-up still running on another thread.
        const std::stop_callback wake(stop_, [context] { lws_cancel_service(context); });
        while (!over_ && !stop_.stop_requested() && lws_service(context, 0) >= 0) continue;
    }

    {
        // From here on `Send` cannot reach the context. Unsent packets are lost, rather than sent
        // on the next connection before it has joined.
        const std::lock_guard lock(mutex_);
        context_ = nullptr;
        outbox_.clear();
    }
    socket_ = nullptr;
    // Destroying can call `OnSocketEvent`, which takes the mutex, so the lock must have been
    // released by now.
    lws_context_destroy(context);
}

bool SocketIOLink::OnSocketEvent(lws* socket, int reason, std::string_view data) {
    switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            socket_ = socket;
            GiveUpAfter(socket, silenceLimit_);
            break;
        case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
            if (socket_) lws_callback_on_writable(socket_);
            break;
        case LWS_CALLBACK_CLIENT_RECEIVE: over_ |= !Receive(socket, data); return !over_;
        case LWS_CALLBACK_CLIENT_WRITEABLE: over_ |= !WriteNext(socket); return !over_;
        case LWS_CALLBACK_TIMER:
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
        case LWS_CALLBACK_CLIENT_CLOSED:
        case LWS_CALLBACK_WSI_DESTROY:
            socket_ = nullptr;
            over_ = true;
            // Time-outs fire just before the library goes back to sleep.
            if (const std::lock_guard lock(mutex_); context_) lws_cancel_service(context_);
            break;
    }
    return true;
}

bool SocketIOLink::Receive(lws* socket, std::string_view fragment) {
    // Neither a binary frame nor a partial message restarts the silence timer; that takes a whole
    // one.
    if (lws_frame_is_binary(socket)) return true;
    switch (message_.Add(fragment, lws_is_final_fragment(socket))) {
        case MessageJoiner::Step::TooLong: return false;
        case MessageJoiner::Step::Partial: return true;
        case MessageJoiner::Step::Whole: break;
    }

    SocketIOPacket packet = SocketIOPacket::Decode(message_.Take());
    // Answers go in front of the queued events, so a pong does not wait behind a full outbox.
    const auto answer = [&](const char* text) {
        const std::lock_guard lock(mutex_);
        outbox_.push_front(text);
        lws_callback_on_writable(socket);
    };
    switch (packet.Type) {
        case SocketIOPacket::Kind::Open:
            silenceLimit_ = packet.SilenceLimit;
            answer(SocketIOPacket::Join);
            break;
        case SocketIOPacket::Kind::Ping: answer(SocketIOPacket::Pong); break;
        case SocketIOPacket::Kind::Joined: connected_ = true; break;
        case SocketIOPacket::Kind::Event: Deliver(std::move(packet.Name), std::move(packet.Payload)); break;
        case SocketIOPacket::Kind::Malformed: Log::Error("Dropped a malformed Socket.IO packet"); break;
        case SocketIOPacket::Kind::Closed: return false;
        case SocketIOPacket::Kind::Other: break;
    }
    GiveUpAfter(socket, silenceLimit_);
    return true;
}

// Sends one packet for each writable callback and asks for another. With three queued, the fourth
// callback finds the outbox empty and the chain stops.
bool SocketIOLink::WriteNext(lws* socket) {
    std::string frame(LWS_PRE, '\0');  // room for the header, which the library writes in front
    {
        const std::lock_guard lock(mutex_);
        if (outbox_.empty()) return true;
        frame += outbox_.front();
        outbox_.pop_front();
    }
    lws_callback_on_writable(socket);
    auto* text = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
    return lws_write(socket, text, frame.size() - LWS_PRE, LWS_WRITE_TEXT) >= 0;
}

void SocketIOLink::Deliver(std::string event, std::string json) {
    // The link itself holds one reference, so a count of 1025 means 1024 events are waiting, and
    // the next is dropped.
    if (listener_.use_count() > MaxUndelivered) return;
    // The task may run after the link is gone, so it holds copies and not `this`. Checking for the
    // stop only then also silences events posted before it.
    Mailbox::Post([listener = listener_, stop = stop_, event = std::move(event), json = std::move(json)] {
        if (!stop.stop_requested()) (*listener)(event, json);
    });
}
