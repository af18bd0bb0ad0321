#pragma once

#include <memory>
#include <string>
#include <thread>

class Site;
namespace httplib {
class Server;
}

/// Serves a site over HTTP, on threads of its own, for as long as it lives. It logs no path: some hold a secret.
class Listener {
public:
    /// Returns once it accepts requests; port 0 is any free one. Throws when it cannot listen.
    Listener(Site& site, const std::string& address, int port);
    /// Finishes the requests that are under way.
    ~Listener();

    int Port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int socket_ = -1, port_ = 0;
    std::thread thread_;
};
