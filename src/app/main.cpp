#include "app/desktop_game.h"

#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#ifdef __SANITIZE_ADDRESS__
// A real window leaves a few blocks behind in these libraries, which would turn every clean exit into a failure.
// The tests do not link this file, and so still report what the game forgets to give back to SDL.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libSDL2-2\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

int main(int argumentCount, char** arguments)
try {
    const auto parsed = pennaro::ParseOptions(argumentCount, arguments);
    if (const auto* exit = std::get_if<pennaro::ExitCode>(&parsed))
        return exit->value;
    pennaro::Log::KeepToProblems();
    pennaro::RunDesktopGame(std::get<pennaro::Options>(parsed));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pennaro: %s\n", error.what());
    return EXIT_FAILURE;
}
