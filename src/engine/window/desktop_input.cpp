/*
 * Translates SDL events into the engine's input events, and keeps SDL's text input in step with
 * the widget that has the keyboard. InputOf chooses a conversion by event type, and an empty
 * result means that the event carries no input. FollowKeyboardFocus switches text input on or off,
 * and that state in turn decides whether a paste shortcut counts as typing. Both directions share
 * PointsToScreen: pointers go through it, and the field's corner goes back through its inverse.
 */
#include "engine/window/desktop_input.h"

#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/scene/screen.h"
#include "engine/window/window.h"

#include <SDL_clipboard.h>
#include <SDL_events.h>

namespace pennaro {
namespace {

/// From the desktop's points, y down, to screen pixels, y up.
Transform PointsToScreen(const Window& window)
{
    // In a window of 400 by 600 points and 800 by 1200 pixels the density is 2, so the point (10,
    // 20) becomes the pixel (20, 1160).
    const Vec2 density = window.PixelSize() / window.PointSize();
    return Transform::From({0, window.PixelSize().y}, {density.x, -density.y}, 0);
}

Vec2 ScreenPoint(int x, int y, const Window& window)
{
    // The half aims at the middle of a point rather than its corner.
    return PointsToScreen(window).Apply(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

// SDL reports the first finger on a touch screen as the left mouse button too.
std::optional<InputEvent> InputOf(const SDL_MouseButtonEvent& event, const Window& window)
{
    if (event.button != SDL_BUTTON_LEFT)
        return std::nullopt;
    const Vec2 at = ScreenPoint(event.x, event.y, window);
    return event.state == SDL_PRESSED ? InputEvent(PointerDown{at}) : PointerUp{at};
}

bool AsksToPaste(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

TextTyped Pasted()
{
    // SDL hands over the clipboard string, which must be released with SDL_free; a null one
    // becomes empty text.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return {text ? text.get() : ""};
}

std::optional<InputEvent> InputOf(const SDL_KeyboardEvent& event)
{
    constexpr std::pair<SDL_Keycode, Key> kEditingKeys[] = {
        {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::erase},   {SDLK_LEFT, Key::left},
        {SDLK_RIGHT, Key::right},         {SDLK_HOME, Key::home},      {SDLK_END, Key::end},
        {SDLK_RETURN, Key::enter},        {SDLK_KP_ENTER, Key::enter},
    };
    // Holding escape gives a single `back`, while the editing keys below do repeat.
    if (event.keysym.sym == SDLK_ESCAPE && !event.repeat)
        return Key::back;
    if (AsksToPaste(event.keysym) && SDL_IsTextInputActive())
        return Pasted();
    for (const auto& [code, key] : kEditingKeys)
        if (event.keysym.sym == code)
            return key;
    return std::nullopt;
}

} // namespace

std::optional<InputEvent> InputOf(const SDL_Event& event, const Window& window)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return InputOf(event.button, window);
    case SDL_MOUSEMOTION:
        // Motion counts only as a drag, with the left button held.
        if (event.motion.state & SDL_BUTTON_LMASK)
            return PointerMoved{ScreenPoint(event.motion.x, event.motion.y, window)};
        return std::nullopt;
    case SDL_MOUSEWHEEL:
        return WheelTurned{ScreenPoint(event.wheel.mouseX, event.wheel.mouseY, window), event.wheel.preciseY};
    case SDL_KEYDOWN:
        return InputOf(event.key);
    case SDL_TEXTINPUT:
        return TextTyped{event.text.text};
    case SDL_TEXTEDITING:
        return TextComposed{event.edit.text};
    default:
        return std::nullopt;
    }
}

void FollowKeyboardFocus(const Engine& engine, const Window& window)
{
    const KeyHandler* focused = engine.Input().Focused();
    if (!focused) {
        if (SDL_IsTextInputActive())
            SDL_StopTextInput();
        return;
    }
    if (SDL_IsTextInputActive())
        return;
    const Rect pixels = engine.Display().CanvasToScreen().Apply(focused->node.CanvasBounds());
    // With y up in pixels and down in points, the field's top left corner is at the smallest x and
    // the largest y.
    const Vec2 corner = PointsToScreen(window).Undo({pixels.min.x, pixels.max.y});
    const Vec2 size = pixels.Size() * window.PointSize() / window.PixelSize();
    const SDL_Rect field{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                         static_cast<int>(size.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

} // namespace pennaro
