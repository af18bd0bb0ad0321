#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "Listener.h"
#include "Site.h"
#include "platform/core/Assets.h"

namespace {

/// Each connection is a descriptor. Leaves some for the database and the files, and fewer connections when the
/// system will not give that many.
void AllowConnections(ConnectionLimits& limits) {
    constexpr rlim_t Spare = 64;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min<rlim_t>(files.rlim_max, limits.Connections + Spare));
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < limits.Connections + Spare)
        limits.Connections = files.rlim_cur > 2 * Spare ? files.rlim_cur - Spare : Spare;
}

void ServeUntilSignalled(const std::string& address, int port, const std::filesystem::path& dataFolder,
                         ConnectionLimits limits) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    umask(S_IRWXG | S_IRWXO);  // the client ids are secrets
    std::filesystem::create_directories(dataFolder);
    Site site(dataFolder);
    AllowConnections(limits);
    const Listener listener(site, address, port, limits);
    // Whoever started the server may stop reading once it has the address: the two lines go out in one write, and a
    // reader that has gone costs no more than a lost line.
    std::signal(SIGPIPE, SIG_IGN);
    std::cout << "listening on " << address << ':' << listener.Port() << '\n'
              << "assets in " << Assets::Folder().string() << std::endl;

    int signal = 0;
    sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string address = "127.0.0.1", dataFolder, assets;
    int port = 0;
    ConnectionLimits limits;
    CLI::App options("The game server of Contrail");
    options.add_option("--port", port, "TCP port; 0 picks a free one")->required()->check(CLI::Range(0, 65535));
    options.add_option("--data", dataFolder, "Folder that holds the accounts")->required();
    options.add_option("--listen", address, "Address to listen on")->capture_default_str();
    options.add_option("--assets", assets, "Folder of the baked assets, when not beside the program");
    options.add_option("--connections", limits.Connections, "Connections open at once")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    options
        .add_option("--connections-per-address", limits.ConnectionsPerAddress,
                    "Connections open at once from one network address")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return options.exit(help);
    }
    if (!assets.empty()) Assets::UseFolder(assets);
    ServeUntilSignalled(address, port, dataFolder, limits);
} catch (const std::exception& error) {
    std::cerr << "contrail-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
