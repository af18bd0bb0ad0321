#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A web server on loopback that says whatever a test wants, HTTP or not.
class FakeServer {
public:
    struct Request {
        std::string Method, Target, Headers, Body;
    };
    /// Gives the raw bytes to send, or nothing to leave the client hanging. It runs on the server's thread.
    using Handler = std::function<std::optional<std::string>(const Request&)>;

    explicit FakeServer(Handler handler);
    ~FakeServer();

    /// A well-formed answer.
    static std::string Answer(const std::string& body, int status = 200);

    /// "127.0.0.1:PORT"
    const std::string& Address() const { return address_; }
    std::vector<Request> Requests();

private:
    void Run();

    Handler handler_;
    int socket_;
    std::string address_;
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};
