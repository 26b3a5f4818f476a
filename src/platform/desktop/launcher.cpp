#include "platform/desktop/launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pennaro {

bool Launcher::Start(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A session of its own, so that Ctrl-C on the game does not take the player's browser with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments.front(), nullptr, &attributes, arguments.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (started)
        children.push_back(child);
    return started;
}

void Launcher::Poll()
{
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace pennaro
