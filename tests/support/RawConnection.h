#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// A TCP connection to a loopback port that sends and reads raw bytes, for clients that misbehave on purpose.
/// It never blocks the caller for longer than it is told to.
class RawConnection {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts connecting from `from`, any address of 127.0.0.0/8, without waiting for the server to accept.
    explicit RawConnection(int port, const std::string& from = "127.0.0.1");
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    /// Sends all of `bytes` within `patience`; false when the connection broke or the time ran out.
    bool Send(std::string_view bytes, std::chrono::milliseconds patience = std::chrono::seconds(2));
    /// Reads until the server closes the connection, or until `patience` has passed.
    std::string ReceiveAll(std::chrono::milliseconds patience);
    /// Reads what has arrived by `patience`, at least one byte when any comes.
    std::string ReceiveSome(std::chrono::milliseconds patience);
    /// Whether the server has closed the connection; looks without waiting.
    bool IsClosed();
    /// Sends `request` on a fresh connection and reads the whole answer; empty when none came within `patience`.
    static std::string Exchange(int port, std::string_view request,
                                std::chrono::milliseconds patience = std::chrono::seconds(3),
                                const std::string& from = "127.0.0.1");

    int Handle() const { return socket_; }

private:
    int socket_ = -1;
    bool closed_ = false;
};

/// The status code at the start of an HTTP answer, or 0 when there is none.
int StatusOf(std::string_view answer);
/// The body of an HTTP answer that gives its length.
std::string BodyOf(std::string_view answer);

/// Lets this process hold as many sockets as its hard limit allows.
void AllowManyFiles();
