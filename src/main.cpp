/*
 * Reads the command line, claims the data folder, then builds the app and runs the game until it
 * closes. Bad options are reported on the terminal alone, while a failure during the start also
 * gets a window. Both return 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "game/DeviceSettings.h"
#include "net/ServerManager.h"
#include "platform/App.h"
#include "platform/Display.h"
#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/services/FolderLock.h"
#include "scenes/GameScenes.h"

namespace {

constexpr int LargestPort = 65535;

std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset. Without HOME either, the data goes below
    // the current folder.
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared)
        return std::filesystem::path(shared) / "contrail";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/contrail";
}

// The parser takes an empty string as approval and any other text as the error. "localhost:8080"
// passes, while "localhost", ":8080" and "localhost:70000" are refused, since a missing host or a
// bad number ends as port 0 or lies above the limit.
std::string CheckServerAddress(const std::string& address) {
    const size_t colon = address.rfind(':');
    const int port = colon == std::string::npos || colon == 0 ? 0 : ParseInt(address.substr(colon + 1)).value_or(0);
    return port > 0 && port <= LargestPort ? "" : "expected HOST:PORT";
}

int Refuse(const std::exception& error) {
    std::cerr << "contrail: " << error.what() << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Display::Options window{.Title = "Contrail"};
    std::filesystem::path dataFolder = DefaultDataFolder();
    std::filesystem::path assets;
    std::string language, size = "1280x720", server;

    CLI::App cli("Contrail: arcade jet combat.");
    cli.add_option("--data-dir", dataFolder, "Where the profile and the settings are kept")->type_name("DIR");
    cli.add_option("--lang", language, "The language, from now on")->check(CLI::IsMember({"en", "fa", "ar", "ch"}));
    cli.add_option("--size", size, "The size of the window")->type_name("WxH");
    cli.add_flag("--fullscreen", window.Fullscreen, "Fill the screen");
    cli.add_option("--server", server, "The game server")->type_name("HOST:PORT")->check(CheckServerAddress);
    cli.add_option("--assets", assets, "Where the game's assets are, when not beside the program")->type_name("DIR");

    try {
        cli.parse(argc, argv);
        window.Size = ParseWindowSize(size);
        if (!assets.empty()) Assets::UseFolder(assets);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. It is caught ahead of the general
        // handler, which would report it as an error.
        return cli.exit(help);
    } catch (const std::exception& error) {
        return Refuse(error);
    }

    bool started = false;
    try {
        // Declared before the app, so it is released after the app is destroyed: the folder stays
        // claimed while anything in the app may still write to it.
        const FolderLock claim(dataFolder);
        App app(window, dataFolder);
        Random::Seed(std::random_device()());
        WriteDeviceSettings(language);
        // Set before LaunchGame, so that the game starts out with the chosen server.
        if (!server.empty()) ServerManager::RouteTo(server);
        LaunchGame();
        // From here on the game is up, and a later exception goes to the terminal without the
        // start failure window.
        started = true;
        app.Run();
        return 0;
    } catch (const std::exception& error) {
        // Options are typed on a terminal, but a game started from an icon has nowhere else to say why it stops.
        if (!started) ShowStartFailure(window.Title + " cannot start", error.what());
        return Refuse(error);
    }
}
