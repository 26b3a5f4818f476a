#pragma once

#include "clocks.h"

#include <string>
#include <vector>

namespace pennaro {

/// A program that runs for as long as this lives.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return id; }
    /// Of all its threads together.
    Milliseconds ProcessorTime() const;

private:
    pid_t id = 0;
};

} // namespace pennaro
