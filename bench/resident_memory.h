#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace pennaro {

/// In megabytes, from the kernel's count of the process's pages.
inline double ResidentMegabytes(pid_t process = getpid())
{
    long allPages = 0;
    long residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> allPages >> residentPages;
    if (residentPages == 0)
        throw std::runtime_error("the process that was being measured has ended");
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

} // namespace pennaro
