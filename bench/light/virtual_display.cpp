#include "virtual_display.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <thread>
#include <utility>

namespace pennaro {
namespace {

using namespace std::chrono_literals;

constexpr const char* kScreenFile = "Xvfb_screen0";

void Await(const std::string& what, Milliseconds interval, const std::function<bool()>& condition)
{
    for (const auto limit = WallTime() + 30s; !condition(); std::this_thread::sleep_for(interval))
        if (WallTime() > limit)
            throw std::runtime_error("waited in vain for " + what);
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    // The server picks a free display, and writes its number here once it is ready.
    const int numberFile = creat((folder.Path() + "/number").c_str(), S_IRUSR | S_IWUSR);
    server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(numberFile), "-screen", "0",
                                            "540x960x24", "-fbdir", folder.Path(), "-noreset"});
    close(numberFile);
    Await("the X server", 10ms, [this] { return folder.Read("number").ends_with('\n'); });
    setenv("DISPLAY", (':' + std::to_string(std::stoi(folder.Read("number")))).c_str(), /*overwrite=*/1);
    unsetenv("WAYLAND_DISPLAY");
}

void VirtualDisplay::WaitUntilLit() const
{
    Await("a first frame", 0.5ms, [this] { return IsLit(); });
}

void VirtualDisplay::WaitUntilDark() const
{
    Await("the window to close", 10ms, [this] { return !IsLit(); });
}

void VirtualDisplay::WaitUntilStill() const
{
    std::string pixels;
    Await("the screen to come to rest", 3s, [&] {
        const std::string before = std::exchange(pixels, folder.Read(kScreenFile));
        return pixels == before;
    });
}

/// Looks at the last pixel, which is there only when the whole frame is.
bool VirtualDisplay::IsLit() const
{
    std::uint32_t pixel = 0;
    std::ifstream(folder.Path() + '/' + kScreenFile, std::ios::binary)
        .seekg(-std::streamoff{sizeof pixel}, std::ios::end)
        .read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return (pixel & 0xFFFFFF) != 0;
}

} // namespace pennaro
