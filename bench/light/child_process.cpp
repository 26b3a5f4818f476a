/*
 * Starts a program found through PATH with this process's environment, reads its processor clock,
 * and ends it on destruction.
 */
#include "child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pennaro {

ChildProcess::ChildProcess(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&id, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess()
{
    kill(id, SIGTERM);
    // Waits for the program to exit after the signal, and collects it so that no zombie stays
    // behind.
    waitpid(id, nullptr, 0);
}

Milliseconds ChildProcess::ProcessorTime() const
{
    clockid_t clock{};
    clock_getcpuclockid(id, &clock);
    return TimeOn(clock);
}

} // namespace pennaro
