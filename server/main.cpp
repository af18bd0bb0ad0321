#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "Listener.h"
#include "Site.h"
#include "platform/core/Assets.h"

namespace {

void ServeUntilSignalled(const std::string& address, int port, const std::filesystem::path& dataFolder) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    umask(S_IRWXG | S_IRWXO);  // the client ids are secrets
    std::filesystem::create_directories(dataFolder);
    Site site(dataFolder);
    const Listener listener(site, address, port);
    std::cout << "listening on " << address << ':' << listener.Port() << std::endl;
    std::cout << "assets in " << Assets::Folder().string() << std::endl;

    int signal = 0;
    sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string address = "127.0.0.1", dataFolder, assets;
    int port = 0;
    CLI::App options("The game server of Contrail");
    options.add_option("--port", port, "TCP port; 0 picks a free one")->required()->check(CLI::Range(0, 65535));
    options.add_option("--data", dataFolder, "Folder that holds the accounts")->required();
    options.add_option("--listen", address, "Address to listen on")->capture_default_str();
    options.add_option("--assets", assets, "Folder of the baked assets, when not beside the program");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return options.exit(help);
    }
    if (!assets.empty()) Assets::UseFolder(assets);
    ServeUntilSignalled(address, port, dataFolder);
} catch (const std::exception& error) {
    std::cerr << "contrail-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
