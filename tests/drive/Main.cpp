/*
 * Turns the command line into Driver::Options, lets Driver::Play run the script and makes the exit
 * code of its answer: 0 for true, 1 for false or for an exception, whose text goes to the error
 * stream. Parsing errors and requests for help leave main earlier, inside CLI11_PARSE.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "platform/Display.h"

namespace {

// Prints the help text of each registered word; include and for are written out by hand. Throwing
// Success ends the parsing, and the program leaves with code 0.
void ListWords() {
    std::cout << "Verbs:\n  include FILE\n  for NAME in A B 0..9 ... end: {NAME} stands for each in turn\n";
    for (const auto& [name, verb] : Verb::All()) std::cout << "  " << verb.Help << '\n';
    std::cout << "Probes:\n";
    for (const auto& [name, probe] : Probe::All()) std::cout << "  " << probe.Help << '\n';
    throw CLI::Success();
}

}  // namespace

int main(int argc, char** argv) {
    Driver::Options options{.CommandLine = argv};
    std::string size = "1280x720";
    CLI::App cli(
        "Plays a script against the game, on a virtual clock and a fresh data folder unless --data names one.");
    cli.add_option("script", options.Script)->required();
    cli.add_option("--seed", options.Seed);
    cli.add_option("--lang", options.Language);
    cli.add_option("--size", size, "WxH");
    cli.add_option("--out", options.Out, "The folder for pictures; without it nothing is drawn");
    cli.add_option("--data", options.Data, "A data folder to use and keep, such as the last run's");
    cli.add_flag("--verbose", options.Verbose, "Show the game's log");
    // Runs as soon as the flag is read, before the parser can complain that the required script is
    // absent.
    cli.add_flag_callback("--words", ListWords, "List what a script can say")->trigger_on_parse();
    CLI11_PARSE(cli, argc, argv);

    try {
        options.Size = ParseWindowSize(size);
        return Driver::Play(options) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "contrail-drive: " << error.what() << '\n';
        return 1;
    }
}
