#pragma once

#include "engine/draw/sdl_painter.h"
#include "engine/window/frame_pacing.h"

namespace pennaro {

class Engine;

/// The game's resizable window on the desktop. It is made before the engine, which needs its size.
class Window {
public:
    /// Without a size it is phone-shaped and as tall as fits the desktop. Throws when there is no display.
    explicit Window(const std::string& title, std::optional<Vec2> size = std::nullopt);

    /// Real pixels: on a dense screen there are more of them than the desktop has points.
    Vec2 PixelSize() const;
    /// The desktop's points, in which the pointer is reported.
    Vec2 PointSize() const;
    DisplayPace Pace() const;

    void SetIcon(const Picture& icon);
    /// Draws the frame and shows it.
    void Present(Engine& engine);
    /// For when the desktop has lost what the window showed.
    void ForgetShownPixels();

private:
    /// SDL's video, for as long as there is a window.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    SdlOwned<SDL_Window> window;
    SdlOwned<SDL_Renderer> renderer;
    SdlPainter painter;
};

} // namespace pennaro
