/*
 * Serves one connection at a time on its own thread: it reads a request, records it, asks the
 * handler and sends the bytes it gives. The constructor is already listening when it returns, so a
 * client may connect at once. The recorded requests are shared with the test's thread under the
 * mutex.
 */
#include "support/FakeServer.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/core/Text.h"

namespace {

/// Reads through `end`, or to the end of the stream.
std::string ReadThrough(int connection, std::string_view end) {
    std::string text;
    // Reads single bytes so that nothing beyond `end` is taken from the connection; the next call
    // goes on from there.
    for (char c; !text.ends_with(end) && read(connection, &c, 1) == 1;) text += c;
    return text;
}

FakeServer::Request ReadRequest(int connection) {
    auto words = Split(ReadThrough(connection, "\r\n"), ' ');
    // "GET /a HTTP/1.1" keeps GET and /a; a line with fewer words is filled up with empty ones.
    words.resize(2);
    FakeServer::Request request{words[0], words[1], ReadThrough(connection, "\r\n\r\n")};
    if (request.Headers.find("chunked") == std::string::npos) return request;
    // Each chunk is a hexadecimal size, the data and a line end: "1a" announces 26 bytes. Size 0
    // ends the body, after its closing line end has been read too.
    for (size_t size = 1; size > 0; ReadThrough(connection, "\r\n")) {
        size = std::strtoul(ReadThrough(connection, "\r\n").c_str(), nullptr, 16);
        std::string chunk(size, '\0');
        if (size > 0 && recv(connection, chunk.data(), size, MSG_WAITALL) > 0) request.Body += chunk;
    }
    return request;
}

}  // namespace

FakeServer::FakeServer(Handler handler)
    : handler_(std::move(handler)), socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // No port was given, so the system picks a free one, and getsockname writes it into the
    // address.
    if (bind(socket_, generic, size) || listen(socket_, SOMAXCONN) || getsockname(socket_, generic, &size))
        throw std::runtime_error("cannot listen on loopback");
    address_ = Format("127.0.0.1:{0}", ntohs(address.sin_port));
    thread_ = std::thread([this] { Run(); });
}

FakeServer::~FakeServer() {
    // Wakes the thread from accept4, which then fails and ends the loop. The descriptor is closed
    // only after the join, when nothing uses it any more.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

std::string FakeServer::Answer(const std::string& body, int status) {
    return Format("HTTP/1.1 {0} Said\r\nContent-Length: {1}\r\n\r\n", status, body.size()) + body;
}

std::vector<FakeServer::Request> FakeServer::Requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void FakeServer::Run() {
    std::vector<int> hanging;
    for (int connection; (connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const Request request = ReadRequest(connection);
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        // The lock is free again by now, so a handler may call Requests, which already includes
        // this request.
        if (const auto bytes = handler_(request)) {
            send(connection, bytes->data(), bytes->size(), MSG_NOSIGNAL);
            close(connection);
        } else {
            // Kept open so that the client goes on waiting; it is closed when the server ends.
            hanging.push_back(connection);
        }
    }
    for (const int connection : hanging) close(connection);
}
