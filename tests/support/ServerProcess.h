#pragma once

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

/// A real contrail-server on loopback. It ends with this object, and with this process.
class ServerProcess {
public:
    /// Returns once the server listens; port 0 is any free one. Throws when it does not start. `around` is a command
    /// that the server runs under, such as one that gives it a disk of its own. The program is the contrail-server
    /// beside this one unless another is named.
    explicit ServerProcess(const std::filesystem::path& dataFolder, int port = 0,
                           const std::vector<std::string>& around = {}, std::filesystem::path program = {});
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() { Stop(); }

    int Port() const { return port_; }
    /// "127.0.0.1:PORT"
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    void Stop(int signal = SIGTERM);

private:
    pid_t pid_ = 0;
    int port_ = 0;
};
