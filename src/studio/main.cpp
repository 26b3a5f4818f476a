/*
 * Runs the studio as a program of its own: it reads the command line, opens the server and then
 * sleeps until SIGINT or SIGTERM arrives. The order of the steps matters: the signals are blocked
 * before the server exists, the data folder is made before the store's path points into it, and
 * the studio is built before the server that refers to it. A failure on the way ends as one line
 * on standard error and a failing exit code.
 */
#include "engine/core/large_blocks.h"
#include "engine/resources/asset_files.h"
#include "platform/desktop/machine_info.h"
#include "platform/desktop/system_clock.h"
#include "studio/studio.h"
#include "studio/studio_server.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <filesystem>

namespace pennaro {
namespace {

struct ServerOptions {
    std::string dataFolder;
    std::string address = "127.0.0.1";
    std::uint16_t port = 8080;
};

/// Threads inherit the mask, so that afterwards only sigwait hears these signals.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void ServeUntilStopped(const ServerOptions& options)
{
    const sigset_t stopSignals = BlockStopSignals();
    GiveBackLargeBlocks();
    std::filesystem::create_directories(options.dataFolder);
    const SystemClock clock;
    Studio studio({.databaseFile = options.dataFolder + "/studio.sqlite",
                   .assetFolders = AssetFiles::FoldersOfThisProgram(),
                   .clock = clock,
                   .country = MachineCountry()});
    const StudioServer server(studio, options.address, options.port);

    // With port 0 the system chooses, so the port is asked of the server and not taken from the
    // options.
    fmt::print("Listening on http://{}:{}/\n", options.address, server.Port());
    // Output to a pipe or a file is buffered, and the next step blocks: unflushed, the line would
    // stay unseen until the program ends.
    std::fflush(stdout);
    int received = 0;
    // Returning from here destroys the server before the studio, the reverse of their declaration.
    sigwait(&stopSignals, &received);
}

} // namespace
} // namespace pennaro

int main(int argc, char** argv)
try {
    pennaro::ServerOptions options;
    CLI::App command("Serves Pennaro's time, content and leaderboards to games started with --studio URL.");
    command.add_option("--data-dir", options.dataFolder, "Where scores and feedback are kept")->required();
    command.add_option("--bind", options.address, "The address to listen on")->capture_default_str();
    command.add_option("--port", options.port, "The port to listen on; 0 for any free one")->capture_default_str();
    // The macro itself returns from main, after --help as after a wrong option.
    CLI11_PARSE(command, argc, argv);

    pennaro::ServeUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
