#include "support/RawConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/core/Text.h"

namespace {

int MillisecondsUntil(RawConnection::Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - RawConnection::Clock::now());
    return std::max(0, static_cast<int>(left.count()));
}

}  // namespace

RawConnection::RawConnection(int port, const std::string& from)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    if (socket_ < 0) throw std::runtime_error("no socket left");
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
        throw std::runtime_error("cannot send from " + from);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)
        closed_ = true;
}

RawConnection::~RawConnection() { close(socket_); }

bool RawConnection::Send(std::string_view bytes, std::chrono::milliseconds patience) {
    const auto end = Clock::now() + patience;
    while (!bytes.empty() && !closed_) {
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<size_t>(sent));
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EINTR) closed_ = true;
        pollfd waiting{socket_, POLLOUT, 0};
        if (sent < 0 && errno == EAGAIN && poll(&waiting, 1, MillisecondsUntil(end)) == 0) return false;
    }
    return bytes.empty();
}

std::string RawConnection::ReceiveAll(std::chrono::milliseconds patience) {
    const auto end = Clock::now() + patience;
    std::string received;
    while (!closed_ && Clock::now() < end) received += ReceiveSome(std::chrono::milliseconds(MillisecondsUntil(end)));
    return received;
}

std::string RawConnection::ReceiveSome(std::chrono::milliseconds patience) {
    pollfd waiting{socket_, POLLIN, 0};
    if (closed_ || poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) return "";
    char bytes[16384];
    const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
    if (count > 0) return std::string(bytes, static_cast<size_t>(count));
    if (count == 0 || errno != EAGAIN) closed_ = true;
    return "";
}

bool RawConnection::IsClosed() {
    if (closed_) return true;
    char byte;
    const ssize_t count = recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != ENOTCONN)) closed_ = true;
    return closed_;
}

std::string RawConnection::Exchange(int port, std::string_view request, std::chrono::milliseconds patience,
                                    const std::string& from) {
    RawConnection connection(port, from);
    const auto end = Clock::now() + patience;
    if (!connection.Send(request, patience)) return "";
    return connection.ReceiveAll(std::chrono::milliseconds(MillisecondsUntil(end)));
}

int StatusOf(std::string_view answer) {
    if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return 0;
    return ParseInt(std::string(answer.substr(9, 3))).value_or(0);
}

std::string BodyOf(std::string_view answer) {
    const size_t start = answer.find("\r\n\r\n");
    return start == std::string_view::npos ? "" : std::string(answer.substr(start + 4));
}

void AllowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}
