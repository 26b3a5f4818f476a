/*
 * Turns the command line into a run of the game and an exit code. An ExitCode from parsing ends
 * the process before the game starts. The try block spans the whole body, so a std::exception from
 * parsing or from the game is printed, shown and turned into EXIT_FAILURE.
 */
#include "app/desktop_game.h"

#include "engine/core/large_blocks.h"
#include "engine/core/log.h"
#include "engine/window/message_box.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argumentCount, char** arguments)
try {
    const auto parsed = pennaro::ParseOptions(argumentCount, arguments);
    if (const auto* exit = std::get_if<pennaro::ExitCode>(&parsed))
        return exit->value;
    pennaro::Log::KeepToProblems();
    pennaro::GiveBackLargeBlocks();
    pennaro::RunDesktopGame(std::get<pennaro::Options>(parsed));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pennaro: %s\n", error.what());
    // Started from the desktop, the game has no terminal to be read.
    pennaro::ShowProblem("Pennaro", error.what());
    return EXIT_FAILURE;
}
