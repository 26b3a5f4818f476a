#include "virtual_display.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

namespace pennaro {
namespace {

using namespace std::chrono_literals;

constexpr const char* kScreenFile = "Xvfb_screen0";
/// Far less than the time between two frames, even at twice the display's rate.
constexpr Milliseconds kPartsOfOneFrame{4};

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

double VirtualDisplay::FramesPerSecond(Milliseconds span) const
{
    // Mapped rather than read, which is fast enough to see every frame of a quick animation.
    const int file = open((folder.Path() + '/' + kScreenFile).c_str(), O_RDONLY);
    const auto size = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
    const auto* screen = static_cast<const char*>(mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0));
    close(file);
    if (screen == MAP_FAILED)
        throw std::runtime_error("cannot watch the screen");
    std::string before(screen, size);
    int frames = 0;
    Milliseconds lastChange{};
    for (const Milliseconds end = WallTime() + span; WallTime() < end;) {
        if (std::memcmp(before.data(), screen, size) == 0)
            continue;
        before.assign(screen, size);
        // A window may send the parts of one frame one after the other.
        if (WallTime() - std::exchange(lastChange, WallTime()) > kPartsOfOneFrame)
            ++frames;
    }
    munmap(const_cast<char*>(screen), size);
    return frames / std::chrono::duration<double>(span).count();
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
