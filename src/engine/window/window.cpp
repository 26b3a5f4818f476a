#include "engine/window/window.h"

#include "engine/draw/sdl_renderer.h"
#include "engine/engine.h"
#include "engine/resources/picture_surface.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace pennaro {
namespace {

constexpr SDL_Point kPhoneShape{9, 16};
constexpr int kSmallestMultiple = 20;
constexpr int kTitleBarRoom = 64;

/// Names only real displays, or SDL would settle for a driver that shows nothing.
const char* DisplayDrivers()
{
    return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
}

bool HasGpu()
{
    std::error_code missing;
    const auto exists = [&missing](const char* device) { return std::filesystem::exists(device, missing); };
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"}, exists);
}

SDL_Point SizeThatFitsDesktop()
{
    SDL_Rect desktop{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int fitting = std::min(desktop.w / kPhoneShape.x, (desktop.h - kTitleBarRoom) / kPhoneShape.y);
    const int multiple = std::max(kSmallestMultiple, fitting);
    return {kPhoneShape.x * multiple, kPhoneShape.y * multiple};
}

SDL_Window* NewWindow(const std::string& title, std::optional<Vec2> size)
{
    const auto [width, height] =
        size ? SDL_Point{static_cast<int>(size->x), static_cast<int>(size->y)} : SizeThatFitsDesktop();
    // Hidden until it has its renderer, for which SDL may have to make it anew.
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

SDL_Renderer* NewRenderer(SDL_Window& window)
{
    if (HasGpu())
        if (auto* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
            return renderer;
    // An emulated OpenGL costs far more memory and start-up than drawing straight into X11's frame buffer.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

Vec2 ToVec2(SDL_Point size)
{
    return {static_cast<float>(std::max(1, size.x)), static_cast<float>(std::max(1, size.y))};
}

} // namespace

Window::Video::Video()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL turns SIGINT into a quit event only if it is not ignored, as it is for a script's background job.
    std::signal(SIGINT, SIG_DFL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailWithSdlError("open a window, as there is no display");
    SDL_StopTextInput();
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, std::optional<Vec2> size)
    : window(OwnOrFail(NewWindow(title, size), "open a window")),
      renderer(OwnOrFail(NewRenderer(*window), "draw in the window")), painter(*renderer, SdlPainter::Use::animation)
{
    painter.PrepareElsewhere();
    SDL_SetWindowMinimumSize(window.get(), kPhoneShape.x * kSmallestMultiple, kPhoneShape.y * kSmallestMultiple);
    SDL_ShowWindow(window.get());
}

Vec2 Window::PixelSize() const
{
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return ToVec2(size);
}

Vec2 Window::PointSize() const
{
    SDL_Point size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return ToVec2(size);
}

DisplayPace Window::Pace() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // SDL's software renderer reports that it waits for the display, but it never does.
    const bool waits = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
    return {mode.refresh_rate, waits};
}

void Window::SetIcon(const Picture& icon)
{
    SDL_SetWindowIcon(window.get(), SurfaceOver(icon).get());
}

void Window::Present(Engine& engine)
{
    painter.DrawFrame(engine);
    if (!IsSoftware(*renderer)) {
        SDL_RenderPresent(renderer.get());
        return;
    }
    // Sending the whole frame to the display would cost a software renderer more than drawing what changed.
    SDL_RenderFlush(renderer.get());
    painter.ShowChanges(*window);
}

void Window::ForgetShownPixels()
{
    painter.ForgetShownPixels();
}

} // namespace pennaro
