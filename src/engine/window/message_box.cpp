#include "engine/window/message_box.h"

#include <SDL.h>

namespace pennaro {

void ShowProblem(const std::string& title, const std::string& text)
{
    // Without a display this fails at once, and the terminal has the line already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace pennaro
