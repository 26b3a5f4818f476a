#pragma once

#include <string>
#include <vector>

namespace pennaro {

/// Starts other programs, never through a shell, and waits for none of them.
class Launcher {
public:
    /// The program, looked for on the PATH, and its arguments. False when it cannot be started.
    bool Start(std::vector<std::string> command);
    /// Collects the programs that have ended.
    void Poll();

private:
    std::vector<int> children;
};

} // namespace pennaro
